/*
 * Runs a maker's step and turns the exceptions it throws into reports, so that one faulty file
 * doesn't end the run.
 */
#include "tools/pack/Pack.h"

#include <yaml-cpp/exceptions.h>

namespace orvex::pack {

bool Pack::Try(const Place& place, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const SourceError& error) {
        Report(error.place(), error.what());
    } catch (const YAML::Exception& error) {
        // YAML marks count lines from 0, places from 1.
        Report(error.mark.is_null() ? place : Place{place.file, error.mark.line + 1}, error.msg);
    } catch (const std::exception& error) {
        Report(place, error.what());
    }
    return false;
}

} // namespace orvex::pack
