/*
 * Keeps the target registry in a function-local static, so registrations made during other files'
 * static initialisation find it built.
 */
#include "FuzzTarget.h"

std::map<std::string, FuzzEntry>& fuzzTargets() {
    static std::map<std::string, FuzzEntry> targets;
    return targets;
}
