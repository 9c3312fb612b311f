// SPDX-License-Identifier: GPL-3.0-or-later
// Every test works in a fresh folder of its own: the tests write crisolan.dat and other files
// by bare name, CTest runs several programs at once, and a whole program run in shuffled
// order must not let one test find what another left behind.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace fixtures {

class CarpetaPropia {
public:
    CarpetaPropia() {
        std::string plantilla =
            (std::filesystem::temp_directory_path() / "crisolan-test-XXXXXX").string();
        if (::mkdtemp(plantilla.data()) == nullptr)
            std::abort();
        carpeta_ = plantilla;
        std::filesystem::current_path(carpeta_);
    }
    ~CarpetaPropia() {
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        std::filesystem::remove_all(carpeta_, ec);
    }
    CarpetaPropia(const CarpetaPropia&) = delete;
    CarpetaPropia& operator=(const CarpetaPropia&) = delete;

private:
    std::filesystem::path carpeta_;
};

// Gives each test a fresh folder before its fixture is set up and removes it after the test;
// `alEntrar` runs in the new folder (the window tests point the settings there).
class CarpetaPorPrueba : public testing::EmptyTestEventListener {
public:
    explicit CarpetaPorPrueba(std::function<void()> alEntrar = {})
        : alEntrar_(std::move(alEntrar)) {}

private:
    void OnTestStart(const testing::TestInfo&) override {
        carpeta_ = std::make_unique<CarpetaPropia>();
        if (alEntrar_)
            alEntrar_();
    }
    void OnTestEnd(const testing::TestInfo&) override { carpeta_.reset(); }

    std::function<void()> alEntrar_;
    std::unique_ptr<CarpetaPropia> carpeta_;
};

} // namespace fixtures
