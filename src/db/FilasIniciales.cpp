/*
 * Seeds the access gate row and the year catalog, and running either step again leaves the rows
 * already there untouched.
 */
#include "db/FilasIniciales.h"

#include "db/Conexion.h"
#include "db/Version.h"

#include <algorithm>

void aseguraConfiguracionAcceso(Conexion &conexion)
{
    enTransaccion(conexion, [&] {
        // Whatever row is there counts, not just Id 1, so a gate edited since the first start
        // keeps its values.
        if (conexion.existe(QStringLiteral("SELECT 1 FROM ConfiguracionAcceso")))
            return;
        conexion.ejecuta(QStringLiteral("INSERT INTO ConfiguracionAcceso (Id, Acceso, Mensaje1, FechaUltimaVersion,"
                                        " Criticidad) VALUES (1, 1, '', ?, 3)"),
            {FechaVersionDelPrograma()}, QStringLiteral("escribir la configuración de acceso"));
    });
}

bool esAnioValido(const QString &anio)
{
    // The size test also turns away an empty text, for which all_of alone returns true; "27" fails
    // on it too.
    return anio.size() == 4 && std::all_of(anio.begin(), anio.end(), [](QChar ch) { return ch.isDigit(); });
}

void agregaAnio(Conexion &c, const QString &anio)
{
    // Thrown before the insert, so a refused year leaves the catalog unchanged.
    if (!esAnioValido(anio))
        throw ErrorBD(NumeroError::DatoInvalido, QStringLiteral("El año \"%1\" no es válido.").arg(anio),
            QStringLiteral("agregar el año"));
    // Another workstation may add the same year at the same time: its row is kept.
    c.ejecuta(QStringLiteral("INSERT INTO Anio (Anio, Descripcion) VALUES (?, ?) ON CONFLICT (Anio) DO NOTHING"),
        {anio, QStringLiteral("AÑO %1").arg(anio)}, QStringLiteral("agregar el año"));
}
