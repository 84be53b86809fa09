// The standard and Qt Core headers that most of Orvane's sources include, compiled once per build
// tree for every library and program (cmake/Precompiled.cmake). Each source still includes what
// it uses itself.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
