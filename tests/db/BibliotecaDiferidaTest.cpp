#include "db/BibliotecaDiferida.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using FuncionPid = pid_t (*)();

struct Caso {
    const char *soname;
    const char *funcion;
    const char *enElMensaje; // nullptr: loads
};

class BibliotecaDiferidaTest : public ::testing::TestWithParam<Caso> { };

// Guards against a library or a function that is not there being taken for one that is: a null pointer called
// later crashes the program in the middle of the work, instead of the work saying what is missing.
TEST_P(BibliotecaDiferidaTest, CargaLaFuncionODiceQueFalta)
{
    const Caso &c = GetParam();
    FuncionPid funcion = nullptr;
    const QString error = BibliotecaDiferida::carga(c.soname, {{c.funcion, reinterpret_cast<void **>(&funcion)}});
    if (!c.enElMensaje) {
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_NE(funcion, nullptr);
        EXPECT_EQ(funcion(), getpid());
    } else {
        EXPECT_TRUE(error.contains(QLatin1String(c.enElMensaje))) << error.toStdString();
        EXPECT_EQ(funcion, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, BibliotecaDiferidaTest,
    ::testing::Values(Caso{"libc.so.6", "getpid", nullptr},
        Caso{"libvelta-no-existe.so.1", "getpid", "libvelta-no-existe.so.1"},
        Caso{"libc.so.6", "velta_no_existe", "velta_no_existe"}));

} // namespace
