#include "errors/MessageTable.h"

#include <map>

namespace arbor7 {

const QString* FindMessageText(int number)
{
    // Texts are shown as written, trailing blanks included; users quote the number.
    static const std::map<int, QString> table = {
        { 0,
            QStringLiteral("0-There is no help topic for the control you selected. Help is mostly provided for blue "
                           "fields to indicate the source of the information Arbor7 is placing in that field. ") },
        { 1100, QStringLiteral("1100-Error messages go here") },
        { 1101,
            QStringLiteral("1101-You should save client files with the extension qv7. The extension of this file is "
                           "being changed to qv7. ") },
        { 1102, QStringLiteral("1102-DeleteForm. Non-valid sender (neither TMenuItem or TTreeView). ") },
        { 1103, QStringLiteral("1103-DeleteForm. Bad tag from sender. ") },
        { 1104, QStringLiteral("1104-NewForm. Non-valid sender (neither TMenuItem or TTreeView). ") },
        { 1105, QStringLiteral("1105-NewForm. Bad tag from sender. ") },
        { 1106, QStringLiteral("1106 -An error occurred while attempting to View a continuation page. ") },
        { 1107, QStringLiteral("1107-Error in New Form routine - ") },
        { 1108,
            QStringLiteral("1108-Arbor7 is designed for monitors compliant with the now-old resolution standard "
                           "of 1024x768. We no longer support lesser resolutions, i.e., 800x600. You might try using "
                           "the Window menu's Zoom command to make adjustments.") },
        { 1109,
            QStringLiteral(
                "1109-This button transfers information from the Loan Estimate form to the Closing Disclosure form.") },
        { 1110,
            QStringLiteral(
                "1110-THIS IS NOT AN ERROR. Note that when you install the update, any template changes we make will "
                "likely overwrite any template customizations you may have made. Therefore, if you have customized any "
                "templates, make sure to backup the Templates folder located at: C:\\Quorvane\\Arbor7\\Templates\\.") },
        { 1126, QStringLiteral("1126-Error in Delete Form routine - ") },
        { 1129, QStringLiteral("1129-Bad Tag. Please call Quorvane Software about this error. ") },
        { 1130,
            QStringLiteral("1130-Your globals don't appear to be set. At least the attorney/preparer name field is "
                           "empty. If you haven't set globals yet, go to the Tools menu and choose Set Global Defaults.") },
        { 1150,
            QStringLiteral("1150-You must have MS Word installed. Arbor7 cannot preview and print documents "
                           "without MS Word. ") },
        { 1155,
            QStringLiteral("1155-Word Processing Error. You must have MS Word installed for Send to Word Processor to "
                           "work. If Word is not available, use the Print function which will send the file to your "
                           "default RTF editor - WordPad (Windows) or TextEdit (Mac). ") },
        { 1200, QStringLiteral("1200-Error in Margins") },
        { 1210, QStringLiteral("1210-Test New Customized Error. The test text string used was: ") },
        { 1300, QStringLiteral("1300-ErrorMessage. ") },
        { 1308,
            QStringLiteral("1308-FormKeyDown. This answer is overrideable. Select Override on the Tools menu. ") },
        { 1309,
            QStringLiteral("1309-FormKeyDown. This answer is overrideable. Select Override on the Tools menu. ") },
        { 1314,
            QStringLiteral(
                "1314-FormShow. This is NOT an error. You have more than 8 windows open, you may want to close one or "
                "more forms that you're not using. Use the Close Active command on the Window menu. ") },
        { 1321, QStringLiteral("1321-PageListToInputComponent. ") },
        { 1323, QStringLiteral("1323-ReduceControl. ") },
        { 1327,
            QStringLiteral("1327-Unable to locate or load the RTF file that represents the requested Display page. ") },
        { 1400, QStringLiteral("1400-Error messages go here. ") },
        { 1401, QStringLiteral("1401-Clear page error in Main. ") },
        { 1402, QStringLiteral("1402-Form create error in multiple. ") },
        { 1403, QStringLiteral("1403-ContinuationDlg error in Main. ") },
        { 1404, QStringLiteral("1404-PresentContinuationDlg error in Main. ") },
        { 1405, QStringLiteral("1405-DisplayKinWorksheet error in Main. ") },
        { 1500, QStringLiteral("1500-Reserved.") },
        { 1501,
            QStringLiteral("1501-The directory choice is not valid. You'll need to reset the default qv7 file location "
                           "when the dialog opens. The default path is C:\\Quorvane\\Arbor7\\Files\\") },
        { 1503, QStringLiteral("1503-The directory you chose does not exist or there is an access problem.") },
        { 1600, QStringLiteral("1600-Error messages go here") },
        { 1601, QStringLiteral("1601-The gender column can only have 3 values: \"M\", \"F\" or empty. Remove: ") },
        { 1700, QStringLiteral("1700-Error messages go here") },
        { 1800, QStringLiteral("1800-Error messages go here") },
        { 1803, QStringLiteral("1803-Unable to create attachment.txt file. ") },
        { 1900, QStringLiteral("1900-Error messages go here") },
        { 2000, QStringLiteral("2000-Error messages go here. ") },
        { 2100, QStringLiteral("2100-Error messages go here") },
        { 2101, QStringLiteral("2101-ConvertTeens. There was a dollar error on the attorney fee form. ") },
        { 2102, QStringLiteral("2102-ConvertDate. Arbor7 was unable to convert a date to a string. ") },
        { 2103,
            QStringLiteral(
                "2103-TransferAnswers. This error may relate to a corrupt template if you just modified the template "
                "for the doc you were trying to print. Try using the Tools menu's Check Template command to check and "
                "fix the template. If that doesn't work, try resaving the template using WordPad.") },
        { 2106, QStringLiteral("2106-GetNumFromText. Possible bad RTF template file. ") },
        { 2107, QStringLiteral("2107-GetNumFromText. Possible bad RTF template file. ") },
        { 2108, QStringLiteral("2108-DisplayAbbrFileName. ") },
        { 2109,
            QStringLiteral("2109-Float2Dollar. An error occurred when Arbor7 attempted to convert real number to "
                           "a text representation. ") },
        { 2110,
            QStringLiteral("2110-InsertString. This error occurs as Arbor7 substitutes text for the variables in "
                           "the RTF template. This can occur when the RTF has been corrupted and reinstalling Arbor7 "
                           "should fix the problem. ") },
        { 2111,
            QStringLiteral("2111-MakeReal. An error occurred while Arbor7 was attempting to read a real number, "
                           "ie., converting one of your text entries to a real number. Check your entries. ") },
        { 2112,
            QStringLiteral("2112-MakeReal_2. An error occurred while Arbor7 was attempting to read a real number, "
                           "ie., converting one of your text entries to a real number. Check your entries. ") },
        { 2113,
            QStringLiteral("2113-MakeTab. An error occurred decoding a tab position in the screen/print TXT file. ") },
        { 2114, QStringLiteral("2114-Remove Asterisk. ") },
        { 2115, QStringLiteral("2115-RemoveCommasAndSigns. ") },
        { 2116, QStringLiteral("2116-RemoveHyphens. ") },
        { 2117,
            QStringLiteral(
                "2117-Str2Float_4. An error occurred while Arbor7 was converting an entry to a real number. ") },
        { 2118,
            QStringLiteral("2118-Str2Float_P. An error occurred while Arbor7 was converting an entry to a real "
                           "number. This can occur when a date field contains text that it cannot read. When in doubt, "
                           "use MM/DD/YY format and let Arbor7 do the conversions. If available: Page - ") },
        { 2119,
            QStringLiteral(
                "2119-Str2Float_0. An error occurred while Arbor7 was converting an entry to a real number. ") },
        { 2120,
            QStringLiteral(
                "2120-Str2Float_2. An error occurred while Arbor7 was converting an entry to a real number: ") },
        { 2121,
            QStringLiteral(
                "2121-Str2Int. An error occurred while Arbor7 was converting an entry to an integer number. ") },
        { 2123,
            QStringLiteral("2123-TransferDocument. This error occurs as Arbor7 substitutes text for the variables "
                           "in the RTF template. This can occur when the RTF has been corrupted and reinstalling "
                           "Arbor7 may fix the problem. ") },
        { 2124, QStringLiteral("2124-TrimStr. ") },
        { 2125,
            QStringLiteral("2125-TransferAnswers. This error occurs as Arbor7 substitutes text for the variables "
                           "in the RTF template. This can occur when the RTF has been corrupted and reinstalling "
                           "Arbor7 may fix the problem. ") },
        { 2126, QStringLiteral("2126-NumberToWords. ") },
        { 2127, QStringLiteral("2127-NumberToWords. ") },
        { 2139,
            QStringLiteral("2139-Font reduction below zero. This error usually denotes a corrupt RTF file. "
                           "Reinstallation may fix this problem. ") },
        { 2200, QStringLiteral("2200-Error messages go here") },
        { 2300, QStringLiteral("2300-Error messages go here") },
        { 2400, QStringLiteral("2400-Error messages go here") },
        { 2500, QStringLiteral("2500-Error messages go here") },
        { 2600, QStringLiteral("2600-Error messages go here") },
        { 2700, QStringLiteral("2700-Error messages go here") },
        { 2800, QStringLiteral("2800-Error messages go here") },
        { 2900, QStringLiteral("2900-Error messages go here") },
        { 3000, QStringLiteral("3000-Error messages go here") },
        { 3300, QStringLiteral("3300-Error messages go here") },
        { 3400, QStringLiteral("3400-Error messages go here") },
        { 3500, QStringLiteral("3500-Error messages go here") },
        { 3600, QStringLiteral("3600-Error messages go here") },
        { 3700, QStringLiteral("3700-Error messages go here") },
        { 3800, QStringLiteral("3800-Error messages go here") },
    };
    const auto it = table.find(number);
    return it == table.end() ? nullptr : &it->second;
}

} // namespace arbor7
