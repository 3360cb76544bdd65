#include "app/dialogs/SmallDialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace arbor7 {

namespace {
constexpr int kSteps = 200; // the slider runs 0..2 in hundredths
}

TfrmWindowScale::TfrmWindowScale(double scale, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWindowScale"));
    setWindowTitle(QStringLiteral("Zoom"));
    resize(411, 235);
    auto* layout = new QGridLayout(this);
    auto* label1 = new QLabel(QStringLiteral("Drag the sliding cursor toward -0- to shrink form, toward 200% to "
                                             "enlarge. Try to stay near 100%."),
        this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    layout->addWidget(label1, 0, 0, 1, 3);
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, kSteps);
    TrackBar1->setTickInterval(25);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    layout->addWidget(new QLabel(QStringLiteral("0"), this), 1, 0);
    layout->addWidget(TrackBar1, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("200%"), this), 1, 2);
    lblValue = new QLabel(this);
    lblValue->setObjectName(QStringLiteral("lblValue"));
    lblValue->setAlignment(Qt::AlignCenter);
    QFont f = lblValue->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    lblValue->setFont(f);
    layout->addWidget(lblValue, 2, 0, 1, 3);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)->setObjectName("btnCancel");
    layout->addWidget(buttons, 3, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(TrackBar1, &QSlider::valueChanged, this,
        [this](int v) { lblValue->setText(QString::number(std::lround(v * 100.0 / 100.0)) + "%"); });
    SetValue(scale);
    lblValue->setText(QString::number(std::lround(Value() * 100)) + "%");
}

double TfrmWindowScale::Value() const
{
    return TrackBar1->value() / 100.0;
}

void TfrmWindowScale::SetValue(double scale)
{
    TrackBar1->setValue(int(std::lround(scale * 100)));
}

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Arbor7"));
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(
        QPixmap(QStringLiteral(":/icons/arbor7.png")).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    auto* name = new QLabel(QStringLiteral("<h2>Arbor7</h2>"), this);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    auto* text = new QLabel(QStringLiteral("Estate-planning documents under Ohio law<br>"
                                           "Version %1<br><br>"
                                           "Wills, trusts, powers of attorney, health-care directives,<br>"
                                           "deeds, gifts and transfer-on-death affidavits.<br><br>"
                                           "Built with Qt %2.<br>"
                                           "Every document must be reviewed by the attorney who signs off on it.")
                                .arg(QStringLiteral(ARBOR7_VERSION), QString::fromLatin1(qVersion())),
        this);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

TfrmProgress::TfrmProgress(const QString& text, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QStringLiteral("Arbor7"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(text, this);
    label->setMargin(20);
    layout->addWidget(label);
}

void TfrmProgress::ShowNow()
{
    show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace arbor7
