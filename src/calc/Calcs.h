#pragma once
// One unit per page: its calculation and, on document pages, its globals paste.
#include "calc/CalcTable.h"

namespace arbor7 {

void Calc2(TAnswer& answers, int cont);
void Calc3(TAnswer& answers, int cont);
void Calc4(TAnswer& answers, int cont);
void PasteGlobals3(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc5(TAnswer& answers, int cont);
void Calc6(TAnswer& answers, int cont);
void Calc7(TAnswer& answers, int cont);
void Calc8(TAnswer& answers, int cont);
void Calc9(TAnswer& answers, int cont);
void Calc10(TAnswer& answers, int cont);
void Calc11(TAnswer& answers, int cont);
void Calc12(TAnswer& answers, int cont);
void PasteGlobals12(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc15(TAnswer& answers, int cont);
void PasteGlobals15(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc20(TAnswer& answers, int cont);
void PasteGlobals20(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc21(TAnswer& answers, int cont);
void PasteGlobals21(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void calc22(TAnswer& answers, int cont);
void PasteGlobals22(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc23(TAnswer& answers, int cont);
void PasteGlobals23(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc24(TAnswer& answers, int cont);
void PasteGlobals24(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc25(TAnswer& answers, int cont);
void PasteGlobals25(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc26(TAnswer& answers, int cont);
void PasteGlobals26(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc27(TAnswer& answers, int cont);
void PasteGlobals27(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc28(TAnswer& answers, int cont);
void PasteGlobals28(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc29(TAnswer& answers, int cont);
void PasteGlobals29(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc30(TAnswer& answers, int cont);
void PasteGlobals30(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc31(TAnswer& answers, int cont);
void PasteGlobals31(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc32(TAnswer& answers, int cont);
void PasteGlobals32(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc33(TAnswer& answers, int cont);
void PasteGlobals33(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc34(TAnswer& answers, int cont);
void PasteGlobals34(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc35(TAnswer& answers, int cont);
void PasteGlobals35(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc36(TAnswer& answers, int cont);
void PasteGlobals36(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc37(TAnswer& answers, int cont);
void PasteGlobals37(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc39(TAnswer& answers, int cont);
void PasteGlobals39(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc40(TAnswer& answers, int cont);
void PasteGlobals40(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc41(TAnswer& answers, int cont);
void PasteGlobals41(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc42(TAnswer& answers, int cont);
void PasteGlobals42(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc43(TAnswer& answers, int cont);
void PasteGlobals43(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc44(TAnswer& answers, int cont);
void PasteGlobals44(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc45(TAnswer& answers, int cont);
void PasteGlobals45(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc46(TAnswer& answers, int cont);
void PasteGlobals46(TAnswer& answers, const TGlobalDefaults& globals, int cont);
void Calc72(TAnswer& answers, int cont);
void PasteGlobals72(TAnswer& answers, const TGlobalDefaults& globals, int cont);

} // namespace arbor7
