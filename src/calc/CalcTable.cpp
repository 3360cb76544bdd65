#include "calc/CalcTable.h"

#include "calc/Calcs.h"

#include <array>

namespace arbor7 {

namespace {
struct Entry {
    CalcRoutine calc;
    GlobalsPaste paste;
};

constexpr std::array<Entry, 100> makeTable()
{
    std::array<Entry, 100> t{};
    t[2] = {Calc2, nullptr};
    t[3] = {Calc3, PasteGlobals3};
    t[4] = {Calc4, nullptr};
    t[5] = {Calc5, nullptr};
    t[6] = {Calc6, nullptr};
    t[7] = {Calc7, nullptr};
    t[8] = {Calc8, nullptr};
    t[9] = {Calc9, nullptr};
    t[10] = {Calc10, nullptr};
    t[11] = {Calc11, nullptr};
    t[12] = {Calc12, PasteGlobals12};
    t[15] = {Calc15, PasteGlobals15};
    t[20] = {Calc20, PasteGlobals20};
    t[21] = {Calc21, PasteGlobals21};
    t[22] = {calc22, PasteGlobals22};
    t[23] = {Calc23, PasteGlobals23};
    t[24] = {Calc24, PasteGlobals24};
    t[25] = {Calc25, PasteGlobals25};
    t[26] = {Calc26, PasteGlobals26};
    t[27] = {Calc27, PasteGlobals27};
    t[28] = {Calc28, PasteGlobals28};
    t[29] = {Calc29, PasteGlobals29};
    t[30] = {Calc30, PasteGlobals30};
    t[31] = {Calc31, PasteGlobals31};
    t[32] = {Calc32, PasteGlobals32};
    t[33] = {Calc33, PasteGlobals33};
    t[34] = {Calc34, PasteGlobals34};
    t[35] = {Calc35, PasteGlobals35};
    t[36] = {Calc36, PasteGlobals36};
    t[37] = {Calc37, PasteGlobals37};
    t[39] = {Calc39, PasteGlobals39};
    t[40] = {Calc40, PasteGlobals40};
    t[41] = {Calc41, PasteGlobals41};
    t[42] = {Calc42, PasteGlobals42};
    t[43] = {Calc43, PasteGlobals43};
    t[44] = {Calc44, PasteGlobals44};
    t[45] = {Calc45, PasteGlobals45};
    t[46] = {Calc46, PasteGlobals46};
    t[72] = {Calc72, PasteGlobals72};
    return t;
}

constexpr std::array<Entry, 100> kTable = makeTable();
} // namespace

CalcRoutine FindCalcRoutine(int page) { return page >= 0 && page < 100 ? kTable[static_cast<unsigned>(page)].calc : nullptr; }

GlobalsPaste FindGlobalsPaste(int page) { return page >= 0 && page < 100 ? kTable[static_cast<unsigned>(page)].paste : nullptr; }

} // namespace arbor7
