#pragma once

#include <QAbstractButton>

// A small on/off switch: a rounded track with a knob, its text to the right.
// Checked means on.
class ToggleSwitch final : public QAbstractButton {
    Q_OBJECT

public:
    explicit ToggleSwitch(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kTrackWidth = 36;
    static constexpr int kTrackHeight = 18;
    static constexpr int kTextGap = 6;
};
