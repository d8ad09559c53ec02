#include "support/AsuntosDePrueba.h"

#include "db/Conexion.h"

#include <QStringList>

void insertaAsunto(Conexion &c, const QString &folio, const QString &anio, const QString &area,
    const std::vector<std::pair<QString, QVariant>> &columnas)
{
    QStringList nombres = {QStringLiteral("Folio"), QStringLiteral("Anio"), QStringLiteral("CveAreaEnt")};
    QVariantList valores = {folio, anio, area};
    for (const auto &[nombre, valor] : columnas) {
        nombres << nombre;
        valores << valor;
    }
    QStringList marcas;
    for (int i = 0; i < nombres.size(); ++i)
        marcas << QStringLiteral("?");
    c.ejecuta(QStringLiteral("INSERT INTO DetalleDelAsunto (%1) VALUES (%2)")
                  .arg(nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
        valores);
}
