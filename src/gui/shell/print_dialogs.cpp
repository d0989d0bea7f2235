/*
 * Runs Qt's print dialog directly on the caller's printer, with an extra tab for large print, and
 * returns whether it was accepted.
 */
#include "shell/print_dialogs.h"

#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <QWidget>

bool QtPrintDialogs::choosePrinter(QWidget* parent, QPrinter& printer, const TextMap& texts,
                                   bool& largePrint)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(texts.value(QStringLiteral("yazdir_baslik")));
    auto* options = new QWidget;
    // The dialog takes the tab's label from this window title.
    options->setWindowTitle(texts.value(QStringLiteral("yazdir_secenekler")));
    auto* layout = new QVBoxLayout(options);
    auto* large = new QCheckBox(texts.value(QStringLiteral("yazdir_buyuk")), options);
    large->setObjectName(QStringLiteral("chk_buyuk_harf"));
    large->setAccessibleName(large->text());
    large->setChecked(largePrint);
    layout->addWidget(large);
    layout->addStretch();
    dialog.setOptionTabs({options});
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Written only after acceptance, so a cancelled dialog leaves the caller's value as it was.
    largePrint = large->isChecked();
    return true;
}
