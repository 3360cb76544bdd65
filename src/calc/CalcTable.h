#pragma once
// The calculation routine and the globals paste of each page.
namespace arbor7 {

class TAnswer;
struct TGlobalDefaults;

// cont is the continuation (0..4) on the deed pages and 0 elsewhere.
using CalcRoutine = void (*)(TAnswer& answers, int cont);
using GlobalsPaste = void (*)(TAnswer& answers, const TGlobalDefaults& globals, int cont);

// nullptr for a page without one.
CalcRoutine FindCalcRoutine(int page);
GlobalsPaste FindGlobalsPaste(int page);

} // namespace arbor7
