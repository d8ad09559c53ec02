#include "db/procedures/Organizacion.h"

#include "db/Conexion.h"

ResultadoArea000 CreaAreaInterna000(Conexion &conexion, const QString &cveArea)
{
    const QString operacion = QStringLiteral("crear el área 000");
    try {
        return enTransaccion(conexion, [&] {
            // Locked first, so that two workstations asking at once take their turn and a delete of the area
            // waits for this write (or this one finds the area gone).
            if (!conexion.existe(
                    QStringLiteral("SELECT 1 FROM Areas WHERE CveArea = ?") + conexion.dialecto().paraActualizar(),
                    {cveArea}, operacion))
                return ResultadoArea000::AreaInexistente;
            if (conexion.existe(QStringLiteral("SELECT 1 FROM AreasInternas WHERE CveArea = ? AND CveAreaInt = '000'"),
                    {cveArea}, operacion))
                return ResultadoArea000::YaCreada;
            conexion.ejecuta(QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable)"
                                            " VALUES (?, '000', 'Jefatura', '')"),
                {cveArea}, operacion);
            return ResultadoArea000::Creada;
        });
    } catch (const ErrorBD &e) {
        // The unique key answers for a workstation that wrote it meanwhile.
        if (conexion.dialecto().violacion(e) == Violacion::ClaveDuplicada)
            return ResultadoArea000::YaCreada;
        throw;
    }
}
