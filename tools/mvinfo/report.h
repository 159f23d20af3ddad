#pragma once
// What mvinfo writes for one package.

#include <nlohmann/json.hpp>
#include <string>

#include "tools/mvinfo/package_check.h"
#include "tools/mvinfo/view_fields.h"

// "PATH<TAB>STATUS<TAB>NAME<TAB>VERSION": the path as named, "ok" or the
// load's messages, the product's name and version (empty when not loaded).
std::string SummaryLine(const std::string& path, PackageCheck& package);

// Keys keep the order they are added in. The load result, the product, the categories and the front text section
// names; the caller adds what its options ask for.
nlohmann::ordered_json JsonReport(const std::string& path, PackageCheck& package, std::string_view dateFormat);

// "View: Prompt: value" for every field of every view given.
std::vector<std::string> FieldsLines(const std::vector<ViewFields>& views);

// {"View": {"Prompt": ["value", ...], ...}, ...}: the values of the fields
// under each prompt, in page order; the distributors in a list under
// "Distributors".
nlohmann::ordered_json ViewsJson(const std::vector<ViewFields>& views);

// One line of JSON; bytes that are not UTF-8 (a host name) become U+FFFD
// instead of stopping the run.
std::string JsonLine(const nlohmann::ordered_json& report);
