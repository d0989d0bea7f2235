#include "app/paths.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const AppPaths paths = AppPaths::fromBase(get_base_path());
    QLabel label(QStringLiteral("Korivel"));
    label.show();
    return app.exec();
}
