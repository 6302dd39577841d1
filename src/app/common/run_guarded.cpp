/*
 * Runs a command and turns three kinds of exception into an exit code and a line on the report's
 * stream; other exceptions pass through to the caller.
 */
#include "app/common/run_guarded.h"

#include "app/common/options.h"
#include "platform/core/data_folder.h"
#include "platform/core/scene_data_error.h"

namespace fd::app {

// Unlike a caught fault, this writes only to the stream and does not call `show`.
int StopReport::Stop(int code, std::string_view message) const {
    err << prefix << message << "\n";
    return code;
}

int RunGuarded(const StopReport& report, const std::function<int()>& command) {
    const auto fault = [&report](int code, std::string_view prefix, const std::string& message) {
        if (report.show) {
            report.show(message);
        }
        report.err << prefix << message << "\n";
        return code;
    };
    try {
        return command();
    } catch (const BadInputError& e) {
        // Types derived from BadInputError, such as DriverError, end here as well.
        return fault(kExitBadInput, report.prefix, e.what());
    } catch (const SceneDataError& e) {
        return fault(kExitBadInput, report.prefix, e.what());
    } catch (const DataFolderError& e) {
        return fault(kExitNoDataDir, report.folderPrefix, e.what());
    }
}

}  // namespace fd::app
