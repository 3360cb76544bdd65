#include "assembly/SigningPacket.h"

#include "assembly/Document.h"
#include "calc/Springing.h"
#include "calc/WorksheetPrintout.h"
#include "text/Clock.h"

#include <QList>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

namespace arbor7 {

namespace {
constexpr const char* kNone = "none";
constexpr const char* kNoNotary = "no";
constexpr const char* kAcknowledged = "yes, acknowledgment";
constexpr const char* kSworn = "yes, sworn (jurat)";
constexpr const char* kHealthWitnesses = "two adults, or a notary instead";
constexpr const char* kHealthNotary = "yes, in place of the witnesses";

// The order of this table is the signing order.
constexpr std::array kFormalities = {
    SigningFormalities { 43, "the trustor(s), as trustor and as trustee", kNone, kAcknowledged, "",
        "the trustee; a copy to the client" },
    SigningFormalities { 39, "the grantor(s) and the trustee(s)", kNone, kAcknowledged, "", "the client" },
    // Both rest on the signed trust agreement; the memorandum goes to the recorder with the deed into the trust.
    SigningFormalities { 45, "every trustee now acting", kNone, kAcknowledged, "",
        "the trustee, to show a bank or title company instead of the agreement" },
    SigningFormalities { 46, "every trustee now acting", kNone, kAcknowledged, "",
        "the county recorder, with the deed into the trust; then the trustee" },
    SigningFormalities { 30, "the grantor(s) and the trustee", kNone, kAcknowledged, "", "the trustee" },
    SigningFormalities { 31, "the grantor(s) and the trustee", kNone, kAcknowledged, "", "the trustee" },
    SigningFormalities { 32, "the grantor and the trustee", kNone, kAcknowledged, "", "the trustee" },
    SigningFormalities { 34, "the grantor and the trustee", kNone, kAcknowledged, "", "the trustee" },
    SigningFormalities { 35, "the grantor and the trustee", kNone, kAcknowledged, "", "the trustee" },
    SigningFormalities { 40, "the grantor and the trustee", kNone, kAcknowledged, "", "the trustee" },
    SigningFormalities { 15, "the testator, at the end", "two, who see the signing", "no",
        "anyone who takes under the will (R.C. 2107.15)", "the client, or the probate court for safekeeping" },
    SigningFormalities { 33, "the testator, at the end", "two, who see the signing", "no",
        "anyone who takes under the will (R.C. 2107.15)", "the client, or the probate court for safekeeping" },
    SigningFormalities { 36, "the testator, at the end", "two, who see the signing", "no",
        "anyone who takes under the will (R.C. 2107.15)", "the client, or the probate court for safekeeping" },
    SigningFormalities { 42, "the grantor(s); a married grantor's spouse releases dower", kNone, kAcknowledged, "",
        "the county recorder, then the grantee" },
    SigningFormalities { 22, "the grantor(s); a married grantor's spouse releases dower", kNone, kAcknowledged, "",
        "the county recorder, then the grantees" },
    SigningFormalities { 25, "the grantor; a married grantor's spouse releases dower", kNone, kAcknowledged, "",
        "the county recorder, then the grantee" },
    SigningFormalities {
        21, "the owner; a married owner's spouse", kNone, kSworn, "", "the county recorder, before the owner's death" },
    SigningFormalities { 20, "the owner(s), as assignor(s)", kNone, "optional", "", "the trustee, with the trust" },
    SigningFormalities { 24, "the donor", kNone, "optional", "", "the donee" },
    SigningFormalities { 26, "the donee", kNone, "optional", "", "the donor; a copy to the donee" },
    SigningFormalities { 27, "the person renouncing", kNone, "yes when real property is renounced", "",
        "the executor or the probate court" },
    SigningFormalities {
        29, "the principal", kNone, kAcknowledged, "", "the agent; recorded before the agent signs a deed" },
    SigningFormalities { 23, "the principal, with the date", kHealthWitnesses, kHealthNotary,
        "the agent and any alternate agent; relatives by blood, marriage or adoption; the attending physician; "
        "the administrator of a nursing home where the principal is cared for (R.C. 1337.12)",
        "the client; copies to the agent and the attending physician" },
    SigningFormalities { 28, "the declarant, with the date", kHealthWitnesses, kHealthNotary,
        "relatives by blood, marriage or adoption; the attending physician; the administrator of a nursing home "
        "where the declarant is cared for (R.C. 2133.02)",
        "the client; copies to the attending physician and the persons to be notified" },
    SigningFormalities { 37, "the patient; the physician signs the order", kNone, kNoNotary, "",
        "the client, kept where emergency staff will see it" },
    SigningFormalities { 72, "the client", kNone, kNoNotary, "", "the client; copies to the agents" },
    SigningFormalities { 12, "the donor", "none (two adults if another signs for the donor)", kNoNotary, "",
        "the client; a copy to the donor registry" },
    SigningFormalities { 41, "the beneficiary, after the owner's death", kNone, kSworn, "",
        "the county recorder, with a certified death certificate", true },
    SigningFormalities { 44, "the surviving tenant, after the other tenant's death", kNone, kSworn, "",
        "the county recorder, with a certified death certificate", true },
};

// Documents that the client alone signs; the signers' text names the client after the role.
const QList<int> kClientSigns = { 15, 33, 36, 29, 23, 28, 37, 72, 12 };

int rank(int page)
{
    for (size_t i = 0; i < kFormalities.size(); ++i)
        if (kFormalities[i].page == page)
            return static_cast<int>(i);
    return -1;
}

QString cell(const QString& rtfText, bool bold = false)
{
    return QStringLiteral("\\pard\\intbl\\ql\\f0\\fs18 ") + (bold ? QStringLiteral("\\b ") : QString()) + rtfText
        + (bold ? QStringLiteral("\\b0 ") : QString()) + QStringLiteral("\\cell ");
}
} // namespace

const SigningFormalities* FormalitiesOf(int page)
{
    const int r = rank(page);
    return r < 0 ? nullptr : &kFormalities[static_cast<size_t>(r)];
}

bool SignedBefore(int pageA, int pageB)
{
    const int a = rank(pageA);
    const int b = rank(pageB);
    if (a != b)
        return (a < 0 ? 1000 : a) < (b < 0 ? 1000 : b);
    return pageA < pageB;
}

std::vector<PacketEntry> SigningOrder(std::vector<PacketEntry> entries)
{
    std::erase_if(entries, [](const PacketEntry& e) { return FormalitiesOf(e.page) == nullptr; });
    std::stable_sort(entries.begin(), entries.end(), [](const PacketEntry& a, const PacketEntry& b) {
        // What is signed after a death comes after the whole meeting, whoever's it is.
        const bool laterA = FormalitiesOf(a.page)->afterDeath, laterB = FormalitiesOf(b.page)->afterDeath;
        if (laterA != laterB)
            return laterB;
        // Every trust is signed before the wills and deeds that pour or convey into it, whoever's it is;
        // then each signer's documents stay together.
        const int stageA = rank(a.page) < rank(15) ? 0 : 1, stageB = rank(b.page) < rank(15) ? 0 : 1;
        if (stageA != stageB)
            return stageA < stageB;
        if (a.group != b.group)
            return a.group < b.group;
        if (a.page != b.page)
            return SignedBefore(a.page, b.page);
        return a.parcel < b.parcel;
    });
    return entries;
}

QByteArray CoverSheetRtf(const TAnswer& answers, const std::vector<PacketEntry>& entries, const TAnswer* spouseAnswers)
{
    const QString client = answers.AnswerList(2).Get(0).trimmed();
    const QString spouse = answers.AnswerList(2).Get(25).trimmed();
    const QString names = spouse.isEmpty() ? client : client + QStringLiteral(" and ") + spouse;
    const QString today = QLocale(QLocale::English, QLocale::UnitedStates).toString(Today(), "MMMM d, yyyy");

    // Landscape: six columns of who, how and where.
    constexpr std::array widths = { 2300, 2500, 1500, 1400, 3300, 2160 };
    constexpr std::array headings
        = { "Document", "Signed by", "Witnesses", "Notary", "May not witness", "Original goes to" };
    auto rowStart = [&](const char* border) {
        QString rtf = QStringLiteral("\\trowd\\trgaph72\\trleft0\\trkeep ");
        int right = 0;
        for (int w : widths) {
            right += w;
            rtf += QString::fromLatin1(border) + QStringLiteral("\\cellx%1 ").arg(right);
        }
        return rtf;
    };

    QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\r\n"
        "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}}\r\n"
        "{\\info{\\title Signing Packet}}\r\n"
        "\\paperw15840\\paperh12240\\margl1080\\margr1080\\margt1080\\margb1080\\landscape\\widowctrl\r\n"
        "\\sectd\\lndscpsxn\\pgwsxn15840\\pghsxn12240\r\n");
    rtf += QStringLiteral("\\pard\\plain\\qc\\sa60\\f1\\fs28\\b SIGNING PACKET\\b0\\par\r\n");
    rtf += QStringLiteral("\\pard\\plain\\qc\\sa60\\f0\\fs24 ") + RtfText(names) + QStringLiteral("\\par\r\n");
    rtf += QStringLiteral("\\pard\\plain\\qc\\sa240\\f0\\fs20 ") + RtfText(today) + QStringLiteral("\\par\r\n");
    rtf += QStringLiteral("\\pard\\plain\\qj\\sa200\\f0\\fs20 The documents follow in the order in which they are "
                          "signed. Each signer signs where the name is printed; witnesses sign in the signer's "
                          "presence, and the notary completes the acknowledgment or jurat after the signer "
                          "appears before the notary.\\par\r\n");
    if (entries.empty()) {
        rtf += QStringLiteral("\\pard\\plain\\ql\\f0\\fs20 No document was assembled.\\par\r\n}");
        return ToRtfAscii(rtf);
    }
    const auto headingRow = [&] {
        rtf += rowStart("\\clbrdrb\\brdrs\\brdrw15 ") + QStringLiteral("\\trhdr\\trkeepfollow ");
        for (const char* h : headings)
            rtf += cell(QString::fromLatin1(h), true);
        rtf += QStringLiteral("\\row\r\n");
    };
    int number = 0;
    std::optional<TPacketGroup> heading;
    bool started = false;
    bool apart = false;
    for (const PacketEntry& e : entries) {
        const SigningFormalities* f = FormalitiesOf(e.page);
        if (!f)
            continue;
        const bool spouseSigns = spouseAnswers && e.group == TPacketGroup::Spouse;
        const TAnswer& signerAnswers = spouseSigns ? *spouseAnswers : answers;
        const QString signer = spouseSigns ? spouse : client;
        // A survivor signs these once the death has happened; the table of the meeting ends before them.
        if (f->afterDeath && !apart) {
            apart = true;
            started = true;
            rtf += QStringLiteral("\\pard\\plain\\ql\\keepn\\sb360\\sa120\\f0\\fs20\\b Not signed at this meeting. "
                                  "\\b0 The following are prepared now and signed only after a death, by the "
                                  "survivor, before a notary:\\par\r\n");
            headingRow();
        } else if (!started) {
            started = true;
            headingRow();
        }
        if (spouseAnswers && !apart && heading != e.group) {
            heading = e.group;
            const QString caption = e.group == TPacketGroup::Both
                ? QStringLiteral("Signed by both")
                : QStringLiteral("The documents of ") + (e.group == TPacketGroup::Client ? client : spouse);
            rtf += QStringLiteral("\\trowd\\trgaph72\\trleft0\\trkeep\\clbrdrb\\brdrs\\brdrw10 \\cellx%1 ")
                       .arg(std::accumulate(widths.begin(), widths.end(), 0))
                + QStringLiteral("\\pard\\intbl\\ql\\sb120\\keepn\\f0\\fs20\\b ") + RtfText(caption)
                + QStringLiteral("\\b0\\cell \\row\r\n");
        }
        rtf += rowStart("\\clbrdrb\\brdrs\\brdrw5 ");
        QString title = QStringLiteral("%1. ").arg(++number) + RtfText(e.title);
        // A springing power is signed now but has no force until the incapacity is determined.
        if (const QString note = e.page == 29 ? SpringingCoverNote(signerAnswers) : QString(); !note.isEmpty())
            title += QStringLiteral("\\b0 \\line (") + RtfText(note) + QStringLiteral(")\\b ");
        rtf += cell(title, true);
        QString signers = QString::fromLatin1(f->signers);
        // The client's own papers name the client; the others name their parties by role.
        if (kClientSigns.contains(e.page) && !signer.isEmpty()) {
            static const QRegularExpression roleEnd(QStringLiteral("[,;]"));
            const qsizetype end = signers.indexOf(roleEnd);
            const QString named = QStringLiteral(", ") + signer;
            signers = end < 0 ? signers + named : signers.left(end) + named + signers.mid(end);
        }
        rtf += cell(RtfText(signers));
        rtf += cell(RtfText(QString::fromLatin1(f->witnesses)));
        rtf += cell(RtfText(QString::fromLatin1(f->notary)));
        rtf += cell(*f->mayNotWitness ? RtfText(QString::fromLatin1(f->mayNotWitness)) : QStringLiteral("\\endash "));
        rtf += cell(RtfText(QString::fromLatin1(f->original)));
        rtf += QStringLiteral("\\row\r\n");
    }
    rtf += QStringLiteral("\\pard\\plain\\ql\\sb240\\f0\\fs18 Witnesses must be adults. A witness to a will should "
                          "take nothing under it. Where a notary is named, the signer appears before the notary "
                          "in person.\\par\r\n}");
    return ToRtfAscii(rtf);
}

QByteArray BlackText(const QByteArray& rtf)
{
    QByteArray out;
    out.reserve(rtf.size());
    const qsizetype n = rtf.size();
    qsizetype i = 0;
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < n) {
        const char c = rtf[i];
        if (c != '\\' || i + 1 >= n) {
            out += c;
            ++i;
            continue;
        }
        if (!isLetter(rtf[i + 1])) {
            // An escaped symbol such as "\\" or "\{": copied whole, so it starts no control word.
            out += rtf.mid(i, 2);
            i += 2;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && isLetter(rtf[j]))
            ++j;
        const QByteArray word = rtf.mid(i + 1, j - i - 1);
        qsizetype k = j;
        if (k < n && rtf[k] == '-')
            ++k;
        while (k < n && isDigit(rtf[k]))
            ++k;
        const QByteArray number = rtf.mid(j, k - j);
        if (word == "cf" && !number.isEmpty() && number != "0") {
            out += "\\cf0";
        } else if (word == "bin" && !number.isEmpty()) {
            // Binary data follows: copy it untouched.
            const qsizetype length = std::max<qsizetype>(0, number.toLongLong());
            qsizetype end = k;
            if (end < n && rtf[end] == ' ')
                ++end;
            end = std::min(n, end + length);
            out += rtf.mid(i, end - i);
            i = end;
            continue;
        } else {
            out += rtf.mid(i, k - i);
        }
        i = k;
    }
    return out;
}

} // namespace arbor7
