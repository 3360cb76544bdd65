#pragma once
// File > Signing Packet: every document of the client in one PDF, with a progress bar.
#include <QString>
#include <QStringList>

namespace arbor7 {

class TfrmMain;

// The command line that makes the packet: the program's own "assemble --all --packet", run on a
// copy of the answers as they stand, so unsaved entries count and the client's file is untouched.
// With a copy of the spouse's file, the packet is the couple's.
QStringList PacketArguments(const QString& answersCopy, const QString& packetFile, const QString& outDir,
    const QString& templateDir, const QString& today, const QString& spouseCopy = {});
// How far the batch has come (0..100) after one line it wrote to standard error.
int PacketProgress(const QString& line, int previous);

void MakeSigningPacket(TfrmMain& window);

} // namespace arbor7
