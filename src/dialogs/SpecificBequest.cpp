#include "dialogs/SpecificBequest.h"

#include "text/Conversions.h"

namespace arbor7 {

TSpecificBequest LoadBequest(const TAnswerList& list, int base)
{
    TSpecificBequest b;
    b.Description = list.Get(base + 0);
    b.Name = list.Get(base + 1);
    b.Relationship = list.Get(base + 2);
    b.Interest = list.Get(base + 3);
    b.Ownership = list.Get(base + 4).isEmpty() ? kDefaultOwnership : list.Get(base + 4);
    b.Terms = list.Get(base + 5);
    b.PerStirpes = list.Get(base + 6) == QLatin1String("X");
    b.PerCapita = list.Get(base + 7) == QLatin1String("X");
    b.ContingentBene = list.Get(base + 8);
    return b;
}

void SaveBequest(TAnswerList& list, int base, const TSpecificBequest& b)
{
    auto flag = [](bool on) { return on ? QStringLiteral("X") : QString(); };
    list.Put(base + 0, JoinLines(b.Description));
    list.Put(base + 1, b.Name);
    list.Put(base + 2, b.Relationship);
    list.Put(base + 3, b.Interest);
    list.Put(base + 4, b.Ownership);
    list.Put(base + 5, JoinLines(b.Terms));
    list.Put(base + 6, flag(b.PerStirpes));
    list.Put(base + 7, flag(b.PerCapita));
    list.Put(base + 8, b.ContingentBene);
}

void ChoosePerStirpes(TSpecificBequest& b)
{
    b.PerStirpes = true;
    b.PerCapita = false;
    b.ContingentBene.clear();
}

void ChoosePerCapita(TSpecificBequest& b)
{
    b.PerCapita = true;
    b.PerStirpes = false;
    b.ContingentBene.clear();
}

void TypeContingent(TSpecificBequest& b, const QString& text)
{
    b.ContingentBene = text;
    b.PerStirpes = false;
    b.PerCapita = false;
}

} // namespace arbor7
