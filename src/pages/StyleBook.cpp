/*
 * Builds the Qt style sheets for the pages and for the main window. PageStyleSheet writes its
 * rules with placeholder font sizes (@20, @15, @13, @12) and replaces each one with a pixel size
 * scaled by the window scale and reduced when Shrink Fonts is on. Its rules select controls by
 * object name, class, pseudo-state and the StyleLookup and EntryMarked properties.
 * WindowStyleSheet is fixed text for the tool bar, caption button bar and tree, and does not
 * scale.
 */
#include "pages/StyleBook.h"

#include <algorithm>

namespace arbor7 {

QString PageStyleSheet(double scale, bool shrinkFonts)
{
    // Shrink Fonts takes two pixels (a point and a half) off every text of the page: half a
    // point could not be seen.
    const double shrink = shrinkFonts ? 2.0 : 0.0;
    // px rounds to the nearest pixel and never goes below 4. At scale 1.5 with Shrink Fonts, @13
    // gives 13 * 1.5 - 2 + 0.5 = 18, so "18px". At scale 0.2 with Shrink Fonts, @12 gives 0.9,
    // which truncates to 0 and is raised to "4px".
    const auto px = [&](double size) {
        return QString::number(std::max(4, int(size * scale - shrink + 0.5))) + QStringLiteral("px");
    };
    // Every font-size in this sheet is one of the four placeholders named in the loop below; a new
    // size written as @N stays as literal text unless N is added to that loop too.
    QString sheet = QStringLiteral(R"css(
QWidget#pnlMainForm { background: #eef1f5; }
QLabel[StyleLookup="TITLE"] { font-size: @20; font-weight: 600; color: #1f3a5f; }
QLabel[StyleLookup="HEADING"] { font-size: @15; font-weight: 600; color: #1f3a5f; border-bottom: 1px solid #b8c4d4; }
QLabel[StyleLookup="CAPTION"] { font-size: @12; color: #44516a; }
QLabel[StyleLookup="NOTE"] { font-size: @12; color: #5a6270; font-style: italic; }
QLabel[StyleLookup="VALUE"] { font-size: @13; color: #1b1b1b; background: #e6e9ee; border: 1px solid #cfd4dc;
    border-radius: 3px; padding: 1px 4px; }
QFrame[StyleLookup="CALLOUT"] QLabel { font-size: @12; color: #3b3418; }
QLineEdit, QPlainTextEdit, QTextEdit, QCheckBox, QRadioButton, QPushButton, QComboBox { font-size: @13; }
QLineEdit, QPlainTextEdit, QTextEdit { background: #ffffff; border: 1px solid #b4bcc8; border-radius: 3px;
    padding: 1px 4px; color: #000000; selection-background-color: #3d6fb4; }
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus { border: 1px solid #3d6fb4; background: #fbfdff; }
QLineEdit[StyleLookup="EDITOVERRIDEABLE"], QPlainTextEdit[StyleLookup="MEMOOVERRIDEABLE"],
QTextEdit[StyleLookup="MEMOOVERRIDEABLE"] { color: #000000; background: #f4f1e6; border: 1px dashed #a89f80; }
QLineEdit[StyleLookup="EDITOVERRIDDEN"], QPlainTextEdit[StyleLookup="MEMOOVERRIDDEN"],
QTextEdit[StyleLookup="MEMOOVERRIDDEN"] { color: #ff0000; background: #fff6f6; border: 1px solid #d04040; }
QLineEdit[StyleLookup="EDITREADONLY"], QPlainTextEdit[StyleLookup="MEMOREADONLY"],
QTextEdit[StyleLookup="MEMOREADONLY"] { color: #333333; background: #e6e9ee; border: 1px solid #cfd4dc; }
QLineEdit[EntryMarked="true"] { background: #fdecea; border: 2px solid #c0392b; }
QCheckBox[StyleLookup="CHECKBOXOVERRIDEABLE"] { color: #000000; }
QCheckBox[StyleLookup="CHECKBOXOVERRIDDEN"] { color: #ff0000; }
QPushButton { background: #f7f8fa; border: 1px solid #9aa6b8; border-radius: 4px; padding: 3px 10px; }
QPushButton:hover { background: #e4ecf7; }
QPushButton:focus { border: 1px solid #3d6fb4; }
QPushButton[StyleLookup="HELP"] { background: #3d6fb4; color: white; font-weight: bold; border: none;
    border-radius: 11px; padding: 0px; }
QPushButton[StyleLookup="HELP"]:hover { background: #2c5694; }
QFrame[StyleLookup="CALLOUT"] { background: #fffbe0; border: 1px solid #c9b458; border-radius: 6px; }
)css");
    // Each placeholder is replaced everywhere it appears. None of the four tokens is the start of
    // another, so the order of replacement does not change the result.
    for (int size : { 20, 15, 13, 12 })
        sheet.replace(QStringLiteral("@%1").arg(size), px(size));
    return sheet;
}

QString WindowStyleSheet()
{
    // This sheet carries no placeholders and no font sizes, so neither the window scale nor Shrink
    // Fonts changes it.
    return QStringLiteral(R"css(
QWidget#pnlToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6e9ee, stop:1 #e9d3dc); }
QWidget#pnlCaptionButtonBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fafafa, stop:1 #dfe3e8);
    border-bottom: 1px solid #c3c8d0; }
QWidget#pnlToolBar QToolButton { border: 1px solid transparent; border-radius: 5px; padding: 2px; }
QWidget#pnlToolBar QToolButton:hover { border: 1px solid #c48aa0; background: #fff4f8; }
QWidget#pnlCaptionButtonBar QToolButton { border: none; padding: 1px 6px; color: #23324a; }
QWidget#pnlCaptionButtonBar QToolButton:hover { color: #3d6fb4; text-decoration: underline; }
QTreeWidget#TreeView1 { background: #f7f9fb; border: none; border-right: 1px solid #c3c8d0; }
QTreeWidget#TreeView1::item { padding: 2px 0px; }
QTreeWidget#TreeView1::item:selected { background: #3d6fb4; color: white; }
)css");
}

} // namespace arbor7
