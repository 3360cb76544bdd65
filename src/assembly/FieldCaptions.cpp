#include "assembly/FieldCaptions.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRect>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace arbor7 {

namespace {

struct Widget {
    QString cls, name, text, style;
    QRect rect; // on the page
    int parent = -1; // index of the enclosing widget, -1 for the page itself
};

// The widget's properties, children first read into the list with their rectangle on the page.
void readWidget(QXmlStreamReader& xml, std::vector<Widget>& out, int parent, QPoint origin)
{
    Widget w;
    w.cls = xml.attributes().value("class").toString();
    w.name = xml.attributes().value("name").toString();
    w.parent = parent;
    const int index = static_cast<int>(out.size());
    out.push_back(w);
    QPoint here = origin;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("widget")) {
            readWidget(xml, out, index, here);
        } else if (xml.name() == QLatin1String("property")) {
            const QString prop = xml.attributes().value("name").toString();
            if (prop == QLatin1String("geometry")) {
                int v[4] = { 0, 0, 0, 0 };
                if (xml.readNextStartElement()) { // rect
                    while (xml.readNextStartElement()) {
                        const QString n = xml.name().toString();
                        const int value = xml.readElementText().toInt();
                        if (n == QLatin1String("x"))
                            v[0] = value;
                        else if (n == QLatin1String("y"))
                            v[1] = value;
                        else if (n == QLatin1String("width"))
                            v[2] = value;
                        else if (n == QLatin1String("height"))
                            v[3] = value;
                    }
                    xml.skipCurrentElement();
                }
                out[static_cast<size_t>(index)].rect = QRect(origin.x() + v[0], origin.y() + v[1], v[2], v[3]);
                here = QPoint(origin.x() + v[0], origin.y() + v[1]);
            } else if (prop == QLatin1String("text") || prop == QLatin1String("StyleLookup")) {
                QString value;
                if (xml.readNextStartElement()) {
                    value = xml.readElementText();
                    xml.skipCurrentElement();
                }
                (prop == QLatin1String("text") ? out[static_cast<size_t>(index)].text
                                                : out[static_cast<size_t>(index)].style)
                    = value;
            } else {
                xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
}

// A field's slot from its name: "edt044", "lbl066", "cbx392", "rbtn063", "mem120".
int slotOf(const Widget& w)
{
    static const QRegularExpression named(QStringLiteral("^(?:edt|lbl|cbx|rbtn|mem)(\\d{3})$"));
    const auto m = named.match(w.name);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

bool isCaption(const Widget& w)
{
    return w.cls == QLatin1String("QLabel") && slotOf(w) < 0 && !w.text.trimmed().isEmpty()
        && w.style == QLatin1String("CAPTION");
}

// The heading of the part of the page the rectangle lies in.
const Widget* headingAbove(const std::vector<Widget>& widgets, const QRect& at)
{
    const Widget* heading = nullptr;
    for (const Widget& w : widgets)
        if (w.cls == QLatin1String("QLabel") && w.style == QLatin1String("HEADING") && w.rect.top() <= at.top()
            && (!heading || w.rect.top() > heading->rect.top()))
            heading = &w;
    return heading;
}

QString captionFor(const std::vector<Widget>& widgets, const Widget& field)
{
    if (field.cls == QLatin1String("QCheckBox") && !field.text.trimmed().isEmpty())
        return field.text;
    if (field.cls == QLatin1String("QRadioButton")) {
        // The choice's caption is the label of the frame that holds its buttons.
        for (const Widget& w : widgets)
            if (w.parent == field.parent && field.parent >= 0 && isCaption(w))
                return w.text + QStringLiteral(": ") + field.text;
        return field.text;
    }
    // The caption above the field over the same columns, in the same part of the page: a table's
    // column caption serves each of its rows. Else one to its left on the line.
    const Widget* heading = headingAbove(widgets, field.rect);
    const int top = heading ? heading->rect.bottom() : -1;
    const Widget* best = nullptr;
    int bestGap = 0;
    for (const Widget& w : widgets) {
        if (!isCaption(w) || w.rect.top() < top)
            continue;
        const int overlap = std::min(w.rect.right(), field.rect.right()) - std::max(w.rect.left(), field.rect.left());
        const int gap = field.rect.top() - w.rect.bottom();
        if (overlap > field.rect.width() / 3 && gap >= -2 && (!best || gap < bestGap)) {
            best = &w;
            bestGap = gap;
        }
    }
    if (best)
        return best->text;
    for (const Widget& w : widgets)
        if (isCaption(w) && std::abs(w.rect.center().y() - field.rect.center().y()) < 10
            && w.rect.right() <= field.rect.left())
            return w.text;
    return {};
}

struct PageCaptions {
    TPageFields bySlot;
};

QMutex& lock()
{
    static QMutex m;
    return m;
}
QString& folder()
{
    static QString f;
    return f;
}
QHash<int, PageCaptions>& cache()
{
    static QHash<int, PageCaptions> c;
    return c;
}

PageCaptions parsePage(QXmlStreamReader& xml)
{
    PageCaptions captions;
    std::vector<Widget> widgets;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("ui"))
            continue;
        if (xml.name() == QLatin1String("widget")) {
            // The page itself: its children are the fields.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("widget"))
                    readWidget(xml, widgets, -1, QPoint(0, 0));
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // A caption the page shows more than once ("Full name" of each child) is named with the heading
    // of its part of the page ("Child 3: Full name"), and a table's rows by number ("Bank, row 2").
    struct Found {
        int slot;
        TFieldCaption field;
        QRect at;
    };
    std::vector<Found> found;
    QHash<QString, int> uses;
    for (const Widget& w : widgets) {
        const int slot = slotOf(w);
        if (slot < 0)
            continue;
        const QString own = captionFor(widgets, w).simplified();
        const Widget* heading = headingAbove(widgets, w.rect);
        found.push_back({ slot, { own, w.name, heading ? heading->text.simplified() : QString(), own }, w.rect });
        ++uses[found.back().field.caption];
    }
    for (Found& f : found)
        if (!f.field.caption.isEmpty() && uses.value(f.field.caption) > 1)
            if (const Widget* heading = headingAbove(widgets, f.at))
                f.field.caption = heading->text.simplified() + QStringLiteral(": ") + f.field.caption;
    QHash<QString, std::vector<Found*>> same;
    for (Found& f : found)
        if (!f.field.caption.isEmpty())
            same[f.field.caption].push_back(&f);
    for (auto& group : same) {
        if (group.size() < 2)
            continue;
        std::stable_sort(group.begin(), group.end(), [](const Found* a, const Found* b) { return a->at.top() < b->at.top(); });
        for (size_t i = 0; i < group.size(); ++i)
            group[i]->field.caption += QStringLiteral(", row %1").arg(i + 1);
    }
    for (const Found& f : found)
        if (!captions.bySlot.contains(f.slot))
            captions.bySlot.insert(f.slot, f.field);
    return captions;
}

PageCaptions readPage(const QString& dir, int page)
{
    QFile file(QDir(dir).filePath(QStringLiteral("page%1.psf").arg(page)));
    if (dir.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    return parsePage(xml);
}

} // namespace

TFieldCaption FieldCaptionIn(const QString& pageDefinitionText, int slot)
{
    QXmlStreamReader xml(pageDefinitionText);
    return parsePage(xml).bySlot.value(slot);
}

TPageFields PageFieldsIn(const QString& pageDefinitionText)
{
    QXmlStreamReader xml(pageDefinitionText);
    return parsePage(xml).bySlot;
}

void SetPageDefinitionFolder(const QString& dir)
{
    QMutexLocker guard(&lock());
    if (folder() != dir)
        cache().clear();
    folder() = dir;
}

QString PageDefinitionFolder()
{
    QMutexLocker guard(&lock());
    return folder();
}

TFieldCaption FieldCaption(int page, int slot)
{
    QMutexLocker guard(&lock());
    auto it = cache().find(page);
    if (it == cache().end())
        it = cache().insert(page, readPage(folder(), page));
    return it->bySlot.value(slot);
}

TPageFields PageFields(int page)
{
    QMutexLocker guard(&lock());
    auto it = cache().find(page);
    if (it == cache().end())
        it = cache().insert(page, readPage(folder(), page));
    return it->bySlot;
}

} // namespace arbor7
