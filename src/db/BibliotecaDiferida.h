#pragma once

#include <QString>
#include <vector>

// A shared library loaded the first time the program calls one of its functions instead of by the dynamic linker
// at every start: a start that never calls it does not pay for mapping it, and the libraries it needs, and for
// binding them. Its functions are named once, in a list macro, which makes the table of pointers to them:
//     #define VELTA_FUNCIONES_LIBZIP(X) X(zip_open) X(zip_close)
//     struct Libzip {
//         VELTA_TABLA_DIFERIDA(VELTA_FUNCIONES_LIBZIP)
//     };
// filled on the first call of
//     BibliotecaDiferida::tabla<Libzip>(VELTA_SONAME_LIBZIP, [](const QString &falta) { return ErrorX(falta); })
// The library's headers are compiled in as usual, for its types and constants; only its name is not linked.
namespace BibliotecaDiferida {

struct Funcion {
    const char *nombre;
    void **puntero;
};

// Loads the library by its soname through QLibrary (the copy already in the process when there is one, as when a plugin
// of Qt loaded it) and sets each function's pointer. Returns what was missing, in words; empty when nothing was.
QString carga(const char *soname, const std::vector<Funcion> &funciones);

// The table, filled once; when something is missing, throws what falla makes of its words, and the next call
// tries again.
template <typename Tabla, typename Falla> const Tabla &tabla(const char *soname, Falla falla)
{
    static const Tabla t = [&] {
        Tabla f;
        const QString error = carga(soname, f.funciones());
        if (!error.isEmpty())
            throw falla(error);
        return f;
    }();
    return t;
}

} // namespace BibliotecaDiferida

#define VELTA_PUNTERO_DIFERIDO(funcion) decltype(&::funcion) funcion = nullptr;
#define VELTA_FUNCION_DIFERIDA(funcion) BibliotecaDiferida::Funcion{#funcion, reinterpret_cast<void **>(&funcion)},
#define VELTA_TABLA_DIFERIDA(LISTA)                                                                                    \
    LISTA(VELTA_PUNTERO_DIFERIDO)                                                                                      \
    std::vector<BibliotecaDiferida::Funcion> funciones()                                                               \
    {                                                                                                                  \
        return {LISTA(VELTA_FUNCION_DIFERIDA)};                                                                        \
    }
