#pragma once

#include "app/lang_data.h"
#include "deck/deck_options.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QPushButton;
class QWidget;

// The service's translations: a button beside the prepare button whose menu chooses
// what the verses of this service show (the first translation, the second,
// or both on each slide). The button reads "1", "2" or "1+2". It is shown
// only when there is a second translation; without one the choice stays
// the first and the deck is the one of a single translation.
class TranslationMenu final : public QObject {
    Q_OBJECT

public:
    TranslationMenu(QPushButton* button, const TextMap& texts, TranslationChoice start,
                    bool available, QObject* parent);

    TranslationChoice choice() const { return m_choice; }
    // Chosen from outside (a test, a service that brings its own).
    void setChoice(TranslationChoice choice);
    void retranslate(const TextMap& texts);
    // Shows or hides the button as a second translation or a song in two
    // languages comes or goes; the choice is kept (setChoice() then takes
    // any). Gives whether it came.
    bool setAvailable(bool available);
    TranslationChoice startChoice() const { return m_start; }

signals:
    void changed(TranslationChoice choice);

public:
    // The menu of one verse row: the service's choice (empty), or its own
    // first, second or both ("first", "second", "both"), the row's current
    // one checked; chosen is called with the one picked. The menu deletes
    // itself when closed.
    static QMenu* rowMenu(QWidget* parent, const TextMap& texts, const QString& current,
                          std::function<void(const QString&)> chosen);

private:
    void show();

    QPushButton* m_button;
    QMenu* m_menu;
    QAction* m_actions[3];
    TranslationChoice m_choice;
    TranslationChoice m_start;
    bool m_available;
};
