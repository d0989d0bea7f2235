#pragma once

#include <QString>
#include <QTranslator>

// Qt's own texts (the buttons of message boxes, the items of an entry's
// right-click menu) in the interface language. Qt speaks English by itself;
// for "tr" this installs Qt's Turkish translation, qtbase_tr.qm from the
// given folder (empty: Qt's own translations folder, where Debian's
// qt6-translations-l10n puts it), into the application, and for any other
// language removes it again. The program's own texts never go through it.
//
// Needs a QCoreApplication. The file is read once, by the constructor; when
// it is missing, unreadable or not a translation file, Qt's texts stay
// English and setLanguage() only reports false. The translator leaves the
// application with this object.
class QtTextLanguage final {
public:
    explicit QtTextLanguage(const QString& translationsDir = {});
    QtTextLanguage(const QtTextLanguage&) = delete;
    QtTextLanguage& operator=(const QtTextLanguage&) = delete;

    // Qt's own translations folder (QLibraryInfo::TranslationsPath).
    static QString defaultTranslationsDir();

    // Whether the Turkish file could be read.
    bool hasTurkish() const { return m_loaded; }

    // Puts Qt's texts into `lang`; returns whether they now speak it
    // ("en" always, "tr" only with the file).
    bool setLanguage(const QString& lang);

private:
    QTranslator m_turkish;
    bool m_loaded = false;
};
