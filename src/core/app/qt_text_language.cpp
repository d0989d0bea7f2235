#include "app/qt_text_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

QtTextLanguage::QtTextLanguage(const QString& translationsDir)
{
    // Only a plain file is handed to the translator: a folder or a pipe of
    // that name is as good as no file.
    const QString folder = translationsDir.isEmpty() ? defaultTranslationsDir() : translationsDir;
    const QString path = QDir(folder).filePath(QStringLiteral("qtbase_tr.qm"));
    if (QFileInfo(path).isFile())
        m_loaded = m_turkish.load(path);
}

QString QtTextLanguage::defaultTranslationsDir()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool QtTextLanguage::setLanguage(const QString& lang)
{
    // Removed first, so that switching to Turkish twice installs it once.
    QCoreApplication::removeTranslator(&m_turkish);
    if (lang == QLatin1String("tr"))
        return m_loaded && QCoreApplication::installTranslator(&m_turkish);
    return lang == QLatin1String("en");
}
