#pragma once
// The articles the two will pages share: specific bequests, guardians, executor and testator words.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"

#include <QString>

namespace arbor7::wills {

enum class TWillKind {
    Simple, // page 36: "ITEM" headings
    Testamentary, // page 33: "Item" headings with titles
};

constexpr int kBequestRecords = 21;
constexpr int kBequestBase = 75;
constexpr int kBequestStride = 9;

// The child for whom the plan's supplemental-needs trust is held (page 34), unless that is the client; empty
// without one. That child lives on benefits the trust supplements: never named by default to serve.
QString NeedsBeneficiary(const TAnswer& answers);
// The living children of age, eldest row first, without the needs trust's beneficiary: after the first `skip`,
// at most `groups` of them into an (emptied) party table with their genders; returns their bold name list.
QString FillServingChildren(TAnswerList& p, const TAnswer& answers, int base, int groups, int skip = 0);

// Testator default from the worksheet while slot 369 is empty.
void TestatorDefault(TAnswerList& p, const TAnswer& answers);
// Political subdivision, city and county from the worksheet, each unless overridden.
void CopyPlace(TAnswerList& p, const TAnswer& answers);
// All specific bequest articles, numbered from the counter, which advances past them.
QString SpecificBequests(const TAnswerList& p, int& counter, TWillKind kind);
// The article of the bequest record at base, empty when it has no description.
QString BequestClause(const TAnswerList& p, int base, int& counter, TWillKind kind);
// Guardian article when box 383 is checked (slot 8), else slot 8 is cleared; the counter advances with it.
void GuardianArticle(TAnswerList& p, int& counter, TWillKind kind);
// The executors' list as the appointment names them, "my son, \b Al\b0 ," set off (slot of the will pages).
constexpr int kExecutorsInSentence = 958;
// Executor default while the table follows the worksheets: the spouse, else the first child of age with the
// other children of age as successor executors; slot 11 := display copy of 70; slot 958.
void ExecutorDefault(TAnswerList& p, const TAnswer& answers);
// Title and pronouns of the executors (slots 12 to 24, 26); page 33 puts the relationship in slot 13.
void ExecutorWords(TAnswerList& p, TWillKind kind);
// The articles that bind whoever serves (debts, powers, property for a minor) speak of the executor and a successor
// of another gender or number in both their words ("my Executrix or successor Executor", "her or his"); run after
// the successor sentence, which names the executor alone.
void ServingExecutorWords(TAnswerList& p, TWillKind kind);
// Successor executors' display copy (25) and pronoun (27).
void SuccessorExecutorWords(TAnswerList& p);
// "If my Executor fails ..., I nominate and appoint <successors> to serve in his place"; empty without successors.
QString SuccessorExecutorSentence(const TAnswerList& p);
// "Testator"/"Testatrix" words (34 to 38) by the testator's gender; slots 45 and 48 upper-cased.
void TestatorWords(TAnswerList& p);

// Who recites the family: the testator of a will ("I am"), or the trustors of a trust agreement, which speaks
// of them in the third person ("The Trustor is", "The Trustors are").
enum class TVoice { Testator, Trustor, Trustors };
// Marriage sentence (RTF, no paragraph marks): married, widowed (worksheet box) or not married.
QString MaritalSentence(const TAnswer& answers, TVoice voice);
// Living children, then the deceased ones by name (RTF, no paragraph marks).
QString ChildrenSentence(const TAnswer& answers, TVoice voice);

// The executors named in the table of three (slots 351, 354, 357).
int ExecutorCount(const TAnswerList& p);
// "If either of my Executors fails to qualify ..., the other may act alone ..."; empty for one executor.
QString CoExecutorSentence(int executors, const QString& title);
// The slot of that sentence on the will pages, after the appointment of the executors.
constexpr int kCoExecutorSlot = 953;

// The two will pages' globals paste.
void PasteGlobals(TAnswerList& p, const TGlobalDefaults& globals);

} // namespace arbor7::wills
