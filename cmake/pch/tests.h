// The widgets' headers and the test frameworks every test program uses.

#include "ui.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
