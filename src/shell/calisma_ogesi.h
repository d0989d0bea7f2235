#pragma once

#include <QFrame>
#include <QString>

#include "library/workspace_entry.h"

class QLabel;
class QPushButton;

// One workspace entry and its row: the display label on the left, the "X"
// remove button on the right. Its three values are copies taken when the
// entry is made and never change.
//
// The row takes the keyboard focus (Tab, or a click on its label) and then
// shows a frame. Delete and Backspace ask for its removal as "X" does;
// Alt+Up and Alt+Down ask to move it one place.
class CalismaOgesi final : public QFrame {
    Q_OBJECT

public:
    CalismaOgesi(const QString& n, const QString& b, const QString& m, QWidget* parent = nullptr);

    const QString& display_label() const { return m_display_label; }
    const QString& orijinal_baslik() const { return m_orijinal_baslik; }
    const QString& orijinal_metin() const { return m_orijinal_metin; }
    WorkspaceEntry entry() const { return {m_display_label, m_orijinal_baslik, m_orijinal_metin}; }
    // The entry's line in a service file, made once: the recovery file is
    // rewritten on every change, from these lines.
    const QByteArray& service_line() const;

signals:
    // The row's "X" was pressed.
    void removeRequested(CalismaOgesi* entry);
    // Alt+Up (-1) or Alt+Down (+1).
    void moveRequested(CalismaOgesi* entry, int step);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const QString m_display_label;
    const QString m_orijinal_baslik;
    const QString m_orijinal_metin;
    mutable QByteArray m_serviceLine;
    QLabel* m_label;
    QPushButton* m_btn_remove;
};
