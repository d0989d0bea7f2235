// Any bytes as a service file: reading never fails hard; a refused file
// gives no entries and an error with words for the operator; an accepted
// one can be saved, and what save writes reads back as the same entries.
#include "fuzz_support.h"
#include "library/service_error_summary.h"
#include "library/service_file.h"
#include "shell/lang_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TextMap texts = make_feature_texts().value(QStringLiteral("en"));
    const QByteArray input = fuzz_bytes(data, size);
    const ServiceRead read = parse_service(input);
    const QString shown = QString::fromUtf8(input.left(200));

    if (read.error.failed()) {
        FUZZ_CHECK(read.entries.empty(), shown);
        FUZZ_CHECK(!service_error_summary(read.error, ServiceAction::Open, texts).isEmpty(), shown);
        if (read.error.problem == ServiceError::Problem::NotJson)
            FUZZ_CHECK(read.error.line >= 1, shown);
        return 0;
    }
    FUZZ_CHECK(read.entries.size() <= std::size_t(kMaxServiceEntries), shown);
    FUZZ_CHECK(!check_saveable(read.entries).failed(), shown);
    const QByteArray written = service_to_json(read.entries);
    const ServiceRead again = parse_service(written);
    FUZZ_CHECK(!again.error.failed(), QString::fromUtf8(written.left(200)));
    FUZZ_CHECK(again.entries == read.entries, QString::fromUtf8(written.left(200)));
    FUZZ_CHECK(service_to_json(again.entries) == written, QString::fromUtf8(written.left(200)));
    return 0;
}
