/*
 * Scales a loaded page by a zoom factor, resizing fonts and moving widgets from their original
 * values. Those originals are stored in the a7Font and a7Geom properties on first use, so repeated
 * zooms never compound rounding.
 */
#include "pages/PageScale.h"

#include <QLayout>
#include <QWidget>

#include <cmath>

namespace arbor7 {

namespace {

void scaleWidget(QWidget* w, double scale, bool isRoot)
{
    QFont f = w->font();
    const bool pixels = f.pixelSize() > 0;
    QVariant origFont = w->property("a7Font");
    if (!origFont.isValid()) {
        origFont = pixels ? double(f.pixelSize()) : f.pointSizeF();
        w->setProperty("a7Font", origFont);
    }
    const double size = origFont.toDouble() * scale;
    // Only the root and widgets with their own font get a new one; the rest inherit the scaled
    // font from their parent.
    if (w->testAttribute(Qt::WA_SetFont) || isRoot) {
        if (pixels)
            f.setPixelSize(std::max(1, int(std::lround(size))));
        else if (size > 0)
            f.setPointSizeF(std::max(1.0, size));
        w->setFont(f);
    }
    QWidget* parent = w->parentWidget();
    // Widgets inside a layout are left to the layout; only freely placed ones are moved.
    const bool placed = isRoot || !parent || !parent->layout() || parent->layout()->indexOf(w) < 0;
    if (placed) {
        QVariant origGeom = w->property("a7Geom");
        if (!origGeom.isValid()) {
            origGeom = w->geometry();
            w->setProperty("a7Geom", origGeom);
        }
        const QRect g = origGeom.toRect();
        // Position truncates and size rounds: geometry (10, 20, 101, 50) at scale 1.5 becomes (15,
        // 30, 152, 75).
        const QRect scaled(int(g.x() * scale), int(g.y() * scale), int(std::lround(g.width() * scale)),
            int(std::lround(g.height() * scale)));
        // The root is not moved; its scaled size becomes its minimum size instead.
        if (isRoot)
            w->setMinimumSize(scaled.size());
        else
            w->setGeometry(scaled);
    }
}

void walk(QWidget* w, double scale, bool isRoot)
{
    scaleWidget(w, scale, isRoot);
    for (QObject* child : w->children())
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            walk(static_cast<QWidget*>(child), scale, false);
}

} // namespace

void ScalePage(QWidget* root, double scale)
{
    if (!root || scale <= 0)
        return;
    // At the page's own scale with nothing scaled before, there is nothing to do.
    if (scale == 1.0 && !root->property("a7Geom").isValid()) {
        root->setMinimumSize(root->size());
        return;
    }
    walk(root, scale, true);
}

} // namespace arbor7
