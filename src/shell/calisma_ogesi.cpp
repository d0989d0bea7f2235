#include "shell/calisma_ogesi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

CalismaOgesi::CalismaOgesi(const QString& n, const QString& b, const QString& m, QWidget* parent)
    : QFrame(parent), m_display_label(n), m_orijinal_baslik(b), m_orijinal_metin(m),
      m_label(new QLabel(n, this)), m_btn_remove(new QPushButton(QStringLiteral("X"), this))
{
    setObjectName(QStringLiteral("calisma_ogesi"));

    m_label->setObjectName(QStringLiteral("lbl_etiket"));
    // Titles are shown as written, never as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A label wider than the list is clipped by the view, so the remove
    // button always stays in reach.
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_btn_remove->setObjectName(QStringLiteral("btn_sil"));
    m_btn_remove->setFixedWidth(30);
    m_btn_remove->setAutoDefault(false);
    connect(m_btn_remove, &QPushButton::clicked, this, [this] { emit removeRequested(this); });

    // Label: 10 left and right, 5 above and below; button: 5 around.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 5, 5, 5);
    layout->setSpacing(15);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_btn_remove);
}
