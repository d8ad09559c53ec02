#include "db/procedures/Agenda.h"

#include "db/Conexion.h"
#include "db/Fechas.h"

QSqlQuery FoliosARecordar(Conexion &conexion, const QString &cveArea, const QDate &dia)
{
    return conexion.consulta(QStringLiteral("SELECT Folio, Anio, ResumenAsunto FROM DetalleDelAsunto"
                                            " WHERE CveAreaEnt = ? AND FechaRecordatorio = ? ORDER BY Anio, Folio"),
        {cveArea, Fechas::inicioDelDia(dia)}, QStringLiteral("folios a recordar"));
}
