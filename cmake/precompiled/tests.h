// The headers of the program's own set (precompiled/program.h) and those most tests, benchmarks
// and fuzz targets add, compiled once per build tree (cmake/Precompiled.cmake).
#pragma once

#include "program.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
