#include "db/procedures/Agenda.h"

#include "db/Conexion.h"
#include "db/Fechas.h"

QString sqlFoliosARecordar()
{
    // Ordered by an expression, so that the day's few rows are found through the reminder index and sorted,
    // instead of walking the whole area in year and folio order (about 250 ms at 50,000 matters an area).
    return QStringLiteral("SELECT Folio, Anio, ResumenAsunto FROM DetalleDelAsunto"
                          " WHERE CveAreaEnt = ? AND FechaRecordatorio = ? ORDER BY Anio || Folio");
}

QSqlQuery FoliosARecordar(Conexion &conexion, const QString &cveArea, const QDate &dia)
{
    return conexion.consulta(
        sqlFoliosARecordar(), {cveArea, Fechas::inicioDelDia(dia)}, QStringLiteral("folios a recordar"));
}
