#include "assembly/FieldCaptions.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <vector>

namespace arbor7 {

namespace {
struct Widget {
    QString cls, name, text, style;
};

// "edt", "mem", "cbx", "rbtn" and the slot in three digits: how the page definitions name bound controls.
bool boundTo(const QString& name, int slot)
{
    for (const char* prefix : { "edt", "mem", "cbx", "rbtn" }) {
        const QString p = QString::fromLatin1(prefix);
        if (name.startsWith(p) && name.size() > p.size()) {
            bool ok = false;
            const int n = name.mid(p.size()).toInt(&ok);
            if (ok && n == slot)
                return true;
        }
    }
    return false;
}
} // namespace

QString FieldCaption(const QString& pageDefDir, int page, int slot)
{
    QFile file(QDir(pageDefDir).filePath(QStringLiteral("page%1.psf").arg(page)));
    if (pageDefDir.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    std::vector<Widget> open;
    QString caption; // the last caption label closed before the control
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"widget") {
                Widget w;
                w.cls = xml.attributes().value(QStringLiteral("class")).toString();
                w.name = xml.attributes().value(QStringLiteral("name")).toString();
                open.push_back(w);
            } else if (xml.name() == u"property" && !open.empty()) {
                property = xml.attributes().value(QStringLiteral("name")).toString();
            } else if (xml.name() == u"string" && !open.empty()) {
                const QString text = xml.readElementText();
                if (property == u"text")
                    open.back().text = text;
                else if (property == u"StyleLookup")
                    open.back().style = text;
            }
        } else if (xml.isEndElement() && xml.name() == u"widget" && !open.empty()) {
            const Widget w = open.back();
            open.pop_back();
            if (w.style == u"CAPTION")
                caption = w.text;
            else if (boundTo(w.name, slot)) {
                const bool choice = w.cls == u"QCheckBox" || w.cls == u"QRadioButton";
                if (choice && !w.text.isEmpty())
                    return caption.isEmpty() ? w.text : caption + QStringLiteral(": ") + w.text;
                return caption;
            }
        }
    }
    return {};
}

void NameHolesByCaption(std::vector<THole>& holes, const QString& pageDefDir)
{
    for (THole& h : holes)
        if (h.Slot >= 0 && h.Field.startsWith(QStringLiteral("slot ")))
            if (const QString caption = FieldCaption(pageDefDir, h.Page, h.Slot); !caption.isEmpty())
                h.Field = caption;
}

} // namespace arbor7
