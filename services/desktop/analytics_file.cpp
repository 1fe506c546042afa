/*
 * Logs screens and events as tab-separated lines, rewriting the whole file for each one.
 */
#include "services/desktop/analytics_file.h"

#include <fmt/format.h>

namespace pellorin {

void AnalyticsFile::viewScreen(std::string_view name) {
    append(fmt::format("screen\t{}\n", name));
}

void AnalyticsFile::send(const AnalyticsEvent& event) {
    append(fmt::format("{}\t{}\t{}\t{}\n", event.category, event.action, event.label, event.value));
}

void AnalyticsFile::append(const std::string& line) {
    const std::string path = "analytics.log";
    std::string lines = std::string(asText(files_.read(path).value_or(Bytes()))) + line;
    // Cuts at the first line break within the last sizeLimit bytes, so the oldest lines go whole
    // and the rest stays below the limit.
    if (lines.size() > sizeLimit)
        lines.erase(0, lines.find('\n', lines.size() - sizeLimit) + 1);
    files_.write(path, asBytes(lines));
}

} // namespace pellorin
