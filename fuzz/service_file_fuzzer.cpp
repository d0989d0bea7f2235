// Any bytes as a service file and as the recovery file: reading never ends
// the program; whatever parse_service accepts is written back by
// service_to_json and read again to the same entries, so a saved service
// opens as it was; and the recovery file offers exactly what parse_service
// accepts (with at least one entry), putting every file it refuses aside
// whole (an empty one is removed). A
// refused file always has words for the operator, and a JSON syntax error
// the line it is on.
#include "app/lang_data.h"
#include "fuzz_support.h"
#include "session/recovery_file.h"
#include "session/service_error_summary.h"
#include "session/service_file.h"
#include "support/test_files.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString& recovery_file()
{
    static QTemporaryDir dir;
    static const QString path = recovery_file_path(QDir(dir.path()).filePath("settings.json"));
    return path;
}

QString show(const QByteArray& bytes)
{
    return fuzz_show(QString::fromUtf8(bytes.left(200)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz_bytes(data, size);
    const ServiceRead read = parse_service(input);
    FUZZ_CHECK(read.error.failed() == (read.error.problem != ServiceError::Problem::None),
               show(input));
    if (read.error.failed()) {
        static const TextMap texts = make_lang_data().value(QStringLiteral("en"));
        FUZZ_CHECK(read.entries.empty(), show(input));
        FUZZ_CHECK(!service_error_summary(read.error, ServiceAction::Open, texts).isEmpty(),
                   show(input));
        if (read.error.problem == ServiceError::Problem::NotJson)
            FUZZ_CHECK(read.error.line >= 1 && read.error.line <= input.count('\n') + 1,
                       show(input));
    } else {
        FUZZ_CHECK(!check_saveable(read.entries).failed(), show(input));
        const QByteArray written = service_to_json(read.entries);
        // What was read can be written: the writer's bounds are the reader's.
        FUZZ_CHECK(!check_readable_size(read.entries.size(), written.size()).failed(),
                   show(input));
        const ServiceRead again = parse_service(written);
        FUZZ_CHECK(!again.error.failed(), show(written));
        FUZZ_CHECK(again.entries == read.entries, show(written));
        FUZZ_CHECK(service_to_json(again.entries) == written, show(written));
    }

    const QString& path = recovery_file();
    FUZZ_CHECK(writeAll(path, input), path);
    const RecoveryOffer offer = take_recovery(path, QDateTime::currentDateTime());
    const std::vector<WorkspaceEntry>& recovered = offer.entries;
    if (read.error.failed() || read.entries.empty()) {
        FUZZ_CHECK(recovered.empty(), show(input));
        FUZZ_CHECK(!QFileInfo::exists(path), show(input));
        // What could not be read is never lost: it is kept aside whole,
        // unless it held nothing at all.
        if (read.error.failed() && !input.isEmpty()) {
            FUZZ_CHECK(!offer.keptAs.isEmpty(), show(input));
            FUZZ_CHECK(readAll(offer.keptAs) == input, show(input));
            QFile::remove(offer.keptAs);
        } else {
            FUZZ_CHECK(offer.keptAs.isEmpty(), show(input));
        }
    } else {
        FUZZ_CHECK(recovered == read.entries, show(input));
        FUZZ_CHECK(QFileInfo::exists(path), show(input));
        remove_recovery_file(path);
    }
    return 0;
}
