#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

// One workspace entry and its row: the display label on the left, the "X"
// remove button on the right. Its three values are copies taken when the
// entry is made and never change.
class CalismaOgesi final : public QFrame {
    Q_OBJECT

public:
    CalismaOgesi(const QString& n, const QString& b, const QString& m, QWidget* parent = nullptr);

    const QString& display_label() const { return m_display_label; }
    const QString& orijinal_baslik() const { return m_orijinal_baslik; }
    const QString& orijinal_metin() const { return m_orijinal_metin; }

signals:
    // The row's "X" was pressed.
    void removeRequested(CalismaOgesi* entry);

private:
    const QString m_display_label;
    const QString m_orijinal_baslik;
    const QString m_orijinal_metin;
    QLabel* m_label;
    QPushButton* m_btn_remove;
};
