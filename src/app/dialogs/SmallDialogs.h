#pragma once
// The window scale, the about box and the progress window.
#include <QDialog>

class QLabel;
class QSlider;

namespace arbor7 {

class TfrmWindowScale : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWindowScale(double scale, QWidget* parent = nullptr);
    double Value() const;
    void SetValue(double scale);
    QSlider* TrackBar1 = nullptr;
    QLabel* lblValue = nullptr;
};

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
};

class TfrmProgress : public QDialog {
    Q_OBJECT
public:
    TfrmProgress(const QString& text, QWidget* parent = nullptr);
    // Shows the window at once, before a long step that keeps the event loop busy.
    void ShowNow();
};

} // namespace arbor7
