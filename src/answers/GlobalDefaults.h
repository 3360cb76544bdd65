#pragma once
// The attorney/preparer defaults pasted into empty slots of a document page.
#include <QString>

#include <array>

namespace arbor7 {

struct TGlobalDefaults {
    QString AttorneyName;
    QString BuildingDesignation;
    QString CityStateZip;
    QString StreetAddress;
    QString TelephoneFax;
    QString EMail;
    QString SupremeCtRegNo;
    QString PoliticalSubdivision;
    QString City;
    QString State;
    QString County;
    QString Month;
    QString Year;
    QString Notary;

    // The fourteen fields in settings-file order.
    std::array<QString*, 14> Fields()
    {
        return {&AttorneyName, &BuildingDesignation, &CityStateZip, &StreetAddress, &TelephoneFax,
                &EMail,        &SupremeCtRegNo,      &PoliticalSubdivision, &City, &State,
                &County,       &Month,               &Year,                 &Notary};
    }
    std::array<const QString*, 14> Fields() const
    {
        auto f = const_cast<TGlobalDefaults*>(this)->Fields();
        std::array<const QString*, 14> out;
        for (size_t i = 0; i < f.size(); ++i)
            out[i] = f[i];
        return out;
    }
    bool operator==(const TGlobalDefaults&) const = default;
};

} // namespace arbor7
