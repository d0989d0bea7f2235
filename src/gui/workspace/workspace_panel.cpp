#include "workspace/workspace_panel.h"

#include "widgets/fading_note.h"
#include "widgets/toggle_switch.h"
#include "workspace/workspace_list.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

// The small buttons left of "?": narrower than "?", so that three stand in
// the Turkish header of a window of the starting width (all four in English
// or a wider window).
constexpr int kToolWidth = 24;
constexpr int kToolSpacing = 3;

// A small slide with a play mark, drawn here so that no font or image file
// is needed.
QIcon preview_icon()
{
    QPixmap pixmap(36, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xdc, 0xe4, 0xee), 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2, 2, 32, 20), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xdc, 0xe4, 0xee));
    painter.drawPolygon(QPolygonF({QPointF(14, 7), QPointF(24, 12), QPointF(14, 17)}));
    painter.end();
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

// A sheet with a folded corner and lines of text, drawn like the preview's.
QIcon text_entry_icon()
{
    QPixmap pixmap(36, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0xdc, 0xe4, 0xee);
    painter.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF(
        {QPointF(9, 2), QPointF(22, 2), QPointF(28, 8), QPointF(28, 22), QPointF(9, 22)}));
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    for (const qreal y : {9.0, 13.5, 18.0})
        painter.drawLine(QPointF(13, y), QPointF(24, y));
    painter.end();
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

} // namespace

WorkspacePanel::WorkspacePanel(const QString& heading, const QString& prepareText, QWidget* parent)
    : QFrame(parent), m_header(new QFrame(this)), m_heading(new QLabel(heading, m_header)),
      m_switch(new ToggleSwitch(QStringLiteral("EN"), m_header)),
      m_help(new QPushButton(QStringLiteral("?"), m_header)), m_list(new WorkspaceList(this)),
      m_prepare(new QPushButton(prepareText, this)), m_tools(new QWidget(m_header)),
      m_toolRow(new QHBoxLayout(m_tools)), m_preview(new QPushButton(m_tools))
{
    setObjectName(QStringLiteral("sag_panel"));
    m_header->setObjectName(QStringLiteral("sag_ust_frame"));
    m_heading->setObjectName(QStringLiteral("lbl_calisma"));
    m_switch->setObjectName(QStringLiteral("lang_switch"));
    // 40 wide at the least, and never so narrow that "EN" is cut.
    m_switch->setMinimumWidth(std::max(40, m_switch->sizeHint().width()));
    m_help->setObjectName(QStringLiteral("btn_help"));
    m_help->setFixedWidth(30);
    m_help->setAutoDefault(false);
    m_list->setObjectName(QStringLiteral("liste_calisma"));
    m_prepare->setObjectName(QStringLiteral("btn_hazirla"));
    m_prepare->setFixedHeight(50);
    m_prepare->setAutoDefault(false);

    m_tools->setObjectName(QStringLiteral("sag_ust_araclar"));
    m_tools->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_tools->installEventFilter(this);
    m_toolRow->setContentsMargins(0, 0, 0, 0);
    m_toolRow->setSpacing(kToolSpacing);
    m_toolRow->addStretch(1);

    auto* row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_heading);
    // The small buttons of later features share the free space between the
    // heading and "?"; where it is too narrow for them, some are hidden,
    // never the heading, "?" or the switch.
    row->addWidget(m_tools, 1);
    // Leftmost, the newest: where the row is too narrow it gives way first,
    // so save, open and the preview keep their places (Ctrl+T still adds
    // a text).
    addTextEntryButton();
    addServiceButtons();
    addPreviewButton();
    row->addSpacing(5);
    row->addWidget(m_help);
    row->addSpacing(5);
    row->addWidget(m_switch);

    // The 20 pixels between the header and the list hold the note line,
    // so a note moves nothing.
    m_note = new FadingNote(this);
    m_note->setObjectName(QStringLiteral("lbl_not"));
    m_note->setFixedHeight(20);
    m_note->setContentsMargins(2, 0, 0, 0);
    m_note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_note->setTextFormat(Qt::PlainText);

    // Everything 10 on every side; neighbouring spaces add up.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_note);
    layout->addWidget(m_list, 1);
    layout->addSpacing(20);
    // The service's translations stand beside the prepare button: the
    // header has no room for one more button at the window's first width.
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    addTranslationsButton();
    bottom->addWidget(m_translations);
    bottom->addWidget(m_prepare, 1);
    layout->addLayout(bottom);
}

void WorkspacePanel::retranslate(const QString& heading, const QString& prepareText)
{
    m_heading->setText(heading);
    m_prepare->setText(prepareText);
}

void WorkspacePanel::setAccessibleTexts(const QMap<QString, QString>& texts)
{
    const std::tuple<QWidget*, const char*, const char*> named[] = {
        {m_save, "erisim_kaydet_ad", "erisim_kaydet_aciklama"},
        {m_open, "erisim_ac_ad", "erisim_ac_aciklama"},
        {m_addText, "erisim_metin_ad", "erisim_metin_aciklama"},
        {m_preview, "erisim_onizleme_ad", "erisim_onizleme_aciklama"},
        {m_help, "erisim_yardim_ad", "erisim_yardim_aciklama"},
        {m_switch, "erisim_dil_ad", "erisim_dil_aciklama"},
    };
    for (const auto& [widget, name, description] : named) {
        widget->setAccessibleName(texts.value(QString::fromLatin1(name)));
        widget->setAccessibleDescription(texts.value(QString::fromLatin1(description)));
    }
    m_list->setRemoveButtonTexts(texts.value(QStringLiteral("erisim_sil_ad")),
                                 texts.value(QStringLiteral("erisim_sil_aciklama")));
    m_list->setEditedMarkTexts(texts.value(QStringLiteral("duzenlendi_ad")),
                               texts.value(QStringLiteral("duzenlendi_aciklama")));
}

QList<QWidget*> WorkspacePanel::headerWidgetsLeftToRight() const
{
    QList<QWidget*> widgets = m_header->findChildren<QWidget*>();
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    return widgets;
}

void WorkspacePanel::addTextEntryButton()
{
    m_addText = new QPushButton(m_tools);
    m_addText->setObjectName(QStringLiteral("btn_metin_ekle"));
    m_addText->setIcon(text_entry_icon());
    m_addText->setIconSize(QSize(18, 12));
    m_addText->setFixedWidth(kToolWidth);
    m_addText->setAutoDefault(false);
    m_toolRow->addWidget(m_addText);
}

void WorkspacePanel::addTranslationsButton()
{
    m_translations = new QPushButton(this);
    m_translations->setObjectName(QStringLiteral("btn_ceviri"));
    m_translations->setFixedSize(64, 50);
    m_translations->setAutoDefault(false);
}

void WorkspacePanel::addPreviewButton()
{
    m_preview->setObjectName(QStringLiteral("btn_onizleme"));
    m_preview->setIcon(preview_icon());
    m_preview->setIconSize(QSize(18, 12));
    m_preview->setFixedWidth(kToolWidth);
    m_preview->setAutoDefault(false);
    m_toolRow->addWidget(m_preview);
}

bool WorkspacePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tools && event->type() == QEvent::Resize)
        fitTools();
    return QFrame::eventFilter(watched, event);
}

void WorkspacePanel::fitTools()
{
    // From the right ("?" side) as many as the width holds; the leftmost go
    // first when it is too narrow.
    // In the row's order, left to right (not the order they were made in).
    QList<QWidget*> buttons;
    for (int i = 0; i < m_toolRow->count(); ++i) {
        if (QWidget* button = m_toolRow->itemAt(i)->widget())
            buttons << button;
    }
    int room = m_tools->width();
    for (qsizetype i = buttons.size() - 1; i >= 0; --i) {
        const bool fits = room >= kToolWidth;
        buttons[i]->setVisible(fits);
        room -= kToolWidth + kToolSpacing;
        if (!fits)
            room = -1;
    }
}

// --- Service file buttons ---------------------------------------------------
// Two small buttons in the look of "?". Their hover tips and actions are the
// window's.
void WorkspacePanel::addServiceButtons()
{
    const auto make = [this](const char* name, QStyle::StandardPixmap icon) {
        auto* button = new QPushButton(m_tools);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(style()->standardIcon(icon));
        button->setFixedWidth(kToolWidth);
        button->setAutoDefault(false);
        m_toolRow->addWidget(button);
        return button;
    };
    m_save = make("btn_servis_kaydet", QStyle::SP_DialogSaveButton);
    m_open = make("btn_servis_ac", QStyle::SP_DialogOpenButton);
}
// --- end of service file buttons -------------------------------------------
