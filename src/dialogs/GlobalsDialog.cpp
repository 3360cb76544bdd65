#include "dialogs/GlobalsDialog.h"

#include "answers/AppState.h"
#include "calc/CalcTable.h"
#include "errors/ErrorMessages.h"

namespace arbor7 {

const std::array<TGlobalsField, 14>& GlobalsDialogFields()
{
    using G = TGlobalDefaults;
    static const std::array<TGlobalsField, 14> fields = { {
        { "Attorney's Name", "edtAttorneyName", &G::AttorneyName },
        { "Building or Designation", "edtBuildingDesignation", &G::BuildingDesignation },
        { "Street Address", "edtStreetAddress", &G::StreetAddress },
        { "City, State && ZIP", "edtCityStateZip", &G::CityStateZip },
        { "Telephone/FAX No.", "edtTelephoneFax", &G::TelephoneFax },
        { "EMail Address", "edtEMail", &G::EMail },
        { "Supreme Court Reg No.", "edtSupremeCtRegNo", &G::SupremeCtRegNo },
        { "Default Political Subdivision", "edtPoliticalSubdivision", &G::PoliticalSubdivision },
        { "Default City", "edtCity", &G::City },
        { "Default County", "edtCounty", &G::County },
        { "Default State", "edtState", &G::State },
        { "Default Month", "edtMonth", &G::Month },
        { "Default Year", "edtYear", &G::Year },
        { "Default Notary Signature", "edtNotary", &G::Notary },
    } };
    return fields;
}

void PasteGlobals(IPageView* view)
{
    TAppState& app = App();
    if (app.GlobalDefaults.AttorneyName.isEmpty())
        ReportError(11300);
    if (const GlobalsPaste paste = FindGlobalsPaste(app.CurrentPage)) {
        const int cont = HasContinuations(app.CurrentPage) && app.CurrentContNo > 0 ? app.CurrentContNo : 0;
        paste(*app.TheAnswers, app.GlobalDefaults, cont);
    }
    if (view)
        view->Answer2Components();
    app.AnswersChanged = true;
}

} // namespace arbor7
