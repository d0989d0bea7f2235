/*
 * Keeps one translation choice in step in three places: the stored value, the checked menu action
 * and the button's text. setChoice() is the one way to change it after construction; a pick in the
 * menu goes through it and then emits changed(), while a call from outside emits nothing.
 * rowMenu() shares the texts but none of this state, and reports through its callback.
 */
#include "workspace/translation_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr TranslationChoice kChoices[3] = {TranslationChoice::First, TranslationChoice::Second,
                                           TranslationChoice::Both};
// Read with the same index as kChoices and m_actions, so the order must stay the same in both
// arrays.
const char* const kTextKeys[3] = {"ceviri_birinci", "ceviri_ikinci", "ceviri_ikisi"};

QString button_text(TranslationChoice choice)
{
    switch (choice) {
    case TranslationChoice::Second:
        return QStringLiteral("2");
    case TranslationChoice::Both:
        return QStringLiteral("1+2");
    case TranslationChoice::First:
        break;
    }
    return QStringLiteral("1");
}

} // namespace

// With start Both and available false, the choice begins as First while startChoice() still gives
// Both.
TranslationMenu::TranslationMenu(QPushButton* button, const TextMap& texts, TranslationChoice start,
                                 bool available, QObject* parent)
    : QObject(parent), m_button(button), m_menu(new QMenu(button)),
      m_choice(available ? start : TranslationChoice::First), m_start(start), m_available(available)
{
    m_menu->setObjectName(QStringLiteral("menu_ceviri"));
    // The group is exclusive: checking one action unchecks the other two.
    auto* group = new QActionGroup(m_menu);
    for (int i = 0; i < 3; ++i) {
        m_actions[i] = m_menu->addAction(QString());
        m_actions[i]->setCheckable(true);
        m_actions[i]->setObjectName(QString::fromLatin1(kTextKeys[i]));
        group->addAction(m_actions[i]);
        // setChecked() does not fire triggered, so setChoice() can check actions here without
        // coming back into this handler.
        connect(m_actions[i], &QAction::triggered, this, [this, i] {
            setChoice(kChoices[i]);
            emit changed(m_choice);
        });
    }
    connect(m_button, &QPushButton::clicked, this, &TranslationMenu::show);
    m_button->setVisible(available);
    retranslate(texts);
    setChoice(m_choice);
}

void TranslationMenu::setChoice(TranslationChoice choice)
{
    m_choice = m_available ? choice : TranslationChoice::First;
    for (int i = 0; i < 3; ++i)
        m_actions[i]->setChecked(kChoices[i] == m_choice);
    m_button->setText(button_text(m_choice));
}

bool TranslationMenu::setAvailable(bool available)
{
    if (available == m_available)
        return false;
    // The choice and the button's text stay untouched: after Both, choice() still gives Both once
    // hidden, until the next setChoice() turns it into First.
    m_available = available;
    m_button->setVisible(available);
    return available;
}

void TranslationMenu::retranslate(const TextMap& texts)
{
    for (int i = 0; i < 3; ++i)
        m_actions[i]->setText(texts.value(QString::fromLatin1(kTextKeys[i])));
    m_button->setAccessibleName(texts.value(QStringLiteral("erisim_ceviri_ad")));
    m_button->setAccessibleDescription(texts.value(QStringLiteral("erisim_ceviri_aciklama")));
    m_button->setToolTip(texts.value(QStringLiteral("erisim_ceviri_aciklama")));
}

QMenu* TranslationMenu::rowMenu(QWidget* parent, const TextMap& texts, const QString& current,
                                std::function<void(const QString&)> chosen)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("menu_satir_ceviri"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto* group = new QActionGroup(menu);
    const std::pair<QString, const char*> choices[] = {
        {QString(), "ceviri_servisin"},
        {QStringLiteral("first"), "ceviri_birinci"},
        {QStringLiteral("second"), "ceviri_ikinci"},
        {QStringLiteral("both"), "ceviri_ikisi"},
    };
    for (const auto& [value, key] : choices) {
        QAction* action = menu->addAction(texts.value(QString::fromLatin1(key)));
        action->setObjectName(QString::fromLatin1(key));
        action->setCheckable(true);
        // A current value outside the four leaves no action checked.
        action->setChecked(value == current);
        group->addAction(action);
        // The lambda holds copies, because it runs after this function has returned; the
        // connection ends with the menu.
        connect(action, &QAction::triggered, menu, [chosen, value] { chosen(value); });
    }
    return menu;
}

// popup() returns at once, and the pick arrives later through triggered. A menu 90 high starts 90
// above the button's top edge, so it ends where the button begins.
void TranslationMenu::show()
{
    // Above the button: it stands at the bottom of the window.
    m_menu->popup(m_button->mapToGlobal(QPoint(0, -m_menu->sizeHint().height())));
}
