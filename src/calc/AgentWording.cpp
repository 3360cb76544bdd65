#include "calc/AgentWording.h"

namespace arbor7 {

namespace {
const char* const kBlankLine = "_________________________________";

// The document's own quotation marks, as in "(the \ldblquote Principal\rdblquote )".
QString quoted(const QString& s)
{
    return QStringLiteral("\\ldblquote ") + s + QStringLiteral("\\rdblquote ");
}

// One row per number: the words that change between one attorney in fact and several.
struct Words {
    const char* readAndAccept;
    const char* understands;
    const char* receivesPays;
    const char* ownTogether;
    const char* signer;
    const char* whenActing;
    const char* authorityEnds;
};

constexpr Words kOne = { "I have read the foregoing \\b Power of Attorney\\b0  of %1, and I accept my appointment as "
                         "Attorney in Fact.",
    "I understand that when I act under it I must", "keep a record of what I receive and pay out",
    "keep %1 property separate from my own except what we own together", "my name", "whenever I act for the Principal",
    "My authority ends when I learn" };
// Several agents speak together, so no pronoun of theirs sits beside the Principal's.
constexpr Words kSeveral = { "Each of us has read the foregoing \\b Power of Attorney\\b0  of %1, and each of us "
                             "accepts appointment as one of the Principal's Attorneys in Fact%2.",
    "We understand that when acting under it we must", "keep a record of what we receive and pay out",
    "keep %1 property separate from our own except what we own together with the Principal",
    "the name of the one of us who signs", "whenever acting for the Principal",
    "The authority of each of us ends when we learn" };
} // namespace

QString AppointmentPhrase(const QString& names, const TAgentChoice& agents)
{
    if (names.trimmed().isEmpty())
        return QString::fromLatin1(kBlankLine) + QStringLiteral(" as my Attorney in Fact,");
    if (agents.count <= 1)
        return names + QStringLiteral(" as my Attorney in Fact,");
    return names + QStringLiteral(" as my Attorneys in Fact, ")
        + (agents.count == 2 ? QStringLiteral("both") : QStringLiteral("all"))
        + QStringLiteral(" of whom are referred to herein as my ") + quoted(QStringLiteral("Attorney in Fact,"));
}

QString CoAgentsSentence(const TAgentChoice& agents)
{
    if (agents.count <= 1)
        return {};
    const bool two = agents.count == 2;
    if (!agents.jointly)
        // Co-agents act independently unless the power says otherwise (section 1337.31(A)); said here in full.
        return QStringLiteral("Each of my Attorneys in Fact may act alone and without the joinder of the ")
            + (two ? QStringLiteral("other") : QStringLiteral("others"))
            + QStringLiteral(", and every reference in this instrument to my Attorney in Fact means each of them. ");
    return QStringLiteral("My Attorneys in Fact shall act jointly: an act under this instrument binds me only when ")
        + (two ? QStringLiteral("both of them join") : QStringLiteral("all of them join"))
        + QStringLiteral(" in it, and every reference in this instrument to my Attorney in Fact means them acting "
                         "together. ")
        + (two ? QStringLiteral("If either of them can no longer act for any reason, the other may act alone. ")
               : QStringLiteral("If any of them can no longer act for any reason, those who remain may act "
                                "together. "));
}

QString AttorneysHeading(int count)
{
    return count > 1 ? QStringLiteral("ATTORNEYS IN FACT") : QStringLiteral("ATTORNEY IN FACT");
}

QString AcceptanceText(
    const QString& principal, const QString& subject, const QString& possessive, const TAgentChoice& agents)
{
    const Words& w = agents.count > 1 ? kSeveral : kOne;
    QString how;
    if (agents.count > 1 && !agents.jointly)
        how = QStringLiteral(", each able to act alone");
    else if (agents.count > 1)
        how = QStringLiteral(", to act only together with the ")
            + (agents.count == 2 ? QStringLiteral("other") : QStringLiteral("others"));
    QString opening = QString::fromLatin1(w.readAndAccept).arg(principal);
    if (agents.count > 1)
        opening = opening.arg(how);
    return opening + QLatin1Char(' ') + QString::fromLatin1(w.understands)
        + QStringLiteral(" act in good faith, within the authority granted, loyally for the Principal's benefit and "
                         "in accordance with %1 reasonable expectations, ")
              .arg(possessive)
        + QString::fromLatin1(w.receivesPays) + QStringLiteral(" on %1 behalf, ").arg(possessive)
        + QString::fromLatin1(w.ownTogether).arg(possessive) + QStringLiteral(", and sign as ")
        + quoted(principal + QStringLiteral(", by (") + QLatin1String(w.signer) + QStringLiteral("), Attorney in Fact"))
        + QLatin1Char(' ') + QString::fromLatin1(w.whenActing) + QStringLiteral(". ")
        + QString::fromLatin1(w.authorityEnds)
        + QStringLiteral(" that the Principal has revoked it or that %1 has died.").arg(subject);
}

} // namespace arbor7
