/*
 * Builds matter rows in three layers, each calling the one below: the routed matter adds its
 * columns and hands over to the captured one, which adds its own and hands over to the plain
 * insert. The caller's columns win at each layer, because they are laid over the defaults before
 * the call goes down. No state is kept between calls; the connection is the caller's.
 */
#include "support/AsuntosDePrueba.h"

#include "db/Conexion.h"
#include "db/Fechas.h"

#include <QStringList>

void insertaAsunto(Conexion &c, const QString &folio, const QString &anio, const QString &area,
    const std::vector<std::pair<QString, QVariant>> &columnas)
{
    // The key goes first and `columnas` must not name these three columns again, or the INSERT
    // would list one twice.
    QStringList nombres = {QStringLiteral("Folio"), QStringLiteral("Anio"), QStringLiteral("CveAreaEnt")};
    QVariantList valores = {folio, anio, area};
    for (const auto &[nombre, valor] : columnas) {
        nombres << nombre;
        valores << valor;
    }
    // One mark per name, so marks and values stay equal in number: two extra columns give five
    // names, five marks and five values.
    QStringList marcas;
    for (int i = 0; i < nombres.size(); ++i)
        marcas << QStringLiteral("?");
    c.ejecuta(QStringLiteral("INSERT INTO DetalleDelAsunto (%1) VALUES (%2)")
                  .arg(nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
        valores);
}

void insertaAsuntoCapturado(
    Conexion &c, const QString &folio, const QString &anio, const QString &area, const QVariantMap &columnas)
{
    // Reference, summary and remarks carry the folio, so a test can tell rows apart by their text:
    // folio 00007 gives "REF-00007" and "SOLICITA 00007".
    QVariantMap v{
        {QStringLiteral("CveCatAsunto"), QStringLiteral("06")},
        {QStringLiteral("CveTipoAsunto"), QStringLiteral("07")},
        {QStringLiteral("CveTipoDocto"), QStringLiteral("02")},
        {QStringLiteral("CveOrigenDocto"), QStringLiteral("26")},
        {QStringLiteral("ReferenciaAsunto"), QStringLiteral("REF-") + folio},
        {QStringLiteral("FechaEmision"), QDateTime(QDate(2026, 3, 2), QTime(0, 0))},
        {QStringLiteral("FechaRecepcion"), QDateTime(QDate(2026, 3, 4), QTime(0, 0))},
        {QStringLiteral("FechaEnvioALaUAS"), QDateTime(QDate(2026, 3, 4), QTime(10, 30))},
        {QStringLiteral("NombreSuscriptor"), QStringLiteral("JUAN LÓPEZ")},
        {QStringLiteral("CargoSuscriptor"), QStringLiteral("DIRECTOR")},
        {QStringLiteral("DependenciaSuscriptor"), QStringLiteral("ESCUELA 5")},
        {QStringLiteral("GeneroSuscriptor"), QStringLiteral("H")},
        {QStringLiteral("CveMuniSuscriptor"), QStringLiteral("087")},
        {QStringLiteral("CveLocaSuscriptor"), QStringLiteral("0001")},
        {QStringLiteral("NombreInteresado"), QStringLiteral("MARÍA RUIZ")},
        {QStringLiteral("CalleYNumInteresado"), QStringLiteral("CALLE 3")},
        {QStringLiteral("ColoniaInteresado"), QStringLiteral("CENTRO")},
        {QStringLiteral("CPInteresado"), QStringLiteral("29000")},
        {QStringLiteral("CveEstadoRepublica"), QStringLiteral("KX")},
        {QStringLiteral("CveMuniInteresado"), QStringLiteral("087")},
        {QStringLiteral("CveLocaInteresado"), QStringLiteral("0001")},
        {QStringLiteral("ResumenAsunto"), QStringLiteral("SOLICITA ") + folio},
        {QStringLiteral("ObsAdicionalDelAsunto"), QStringLiteral("OBS ") + folio},
        {QStringLiteral("CveEstatusSegui"), QStringLiteral("PARATURNAR")},
        {QStringLiteral("CveEstatusAsunto"), QStringLiteral("CAPTURADO")},
        {QStringLiteral("MensajeSegui"), QStringLiteral("CAPTURADO")},
        {QStringLiteral("AsuntoAceptado"), QStringLiteral("  ")},
        {QStringLiteral("FechaVencimiento"), Fechas::FechaNula()},
        {QStringLiteral("FechaEntregaFisica"), Fechas::FechaNula()},
        {QStringLiteral("FechaDeAcuerdo"), Fechas::FechaNula()},
    };
    // insert() replaces the value of a key already there, so a default gives way to the caller's
    // value and a new name is added.
    for (auto i = columnas.cbegin(); i != columnas.cend(); ++i)
        v.insert(i.key(), i.value());
    std::vector<std::pair<QString, QVariant>> lista;
    for (auto i = v.cbegin(); i != v.cend(); ++i)
        lista.emplace_back(i.key(), i.value());
    insertaAsunto(c, folio, anio, area, lista);
}

void insertaAsuntoTurnado(Conexion &c, const QString &folio, const QString &anio, const QString &area,
    const QStringList &areasInternas, const QVariantMap &columnas)
{
    QVariantMap v{
        {QStringLiteral("CveEstatusSegui"), QStringLiteral("TURNADOA")},
        {QStringLiteral("CveEstatusAsunto"), QStringLiteral("ENTRAMITE")},
        {QStringLiteral("CveFuncionario"), QStringLiteral("001")},
        {QStringLiteral("CveArea"), QStringLiteral("001")},
        {QStringLiteral("CveInstruccionAsunto"), QStringLiteral("C")},
        {QStringLiteral("CvePrioridadAsunto"), QStringLiteral("1")},
        {QStringLiteral("Indicacion"), QStringLiteral("ATENDER")},
        {QStringLiteral("FechaDeAcuerdo"), QDateTime(QDate(2026, 3, 5), QTime(0, 0))},
    };
    // Merged here, before the captured defaults come in: CONCLUIDO passed as CveEstatusAsunto
    // replaces ENTRAMITE here and then CAPTURADO in the call below.
    for (auto i = columnas.cbegin(); i != columnas.cend(); ++i)
        v.insert(i.key(), i.value());
    insertaAsuntoCapturado(c, folio, anio, area, v);
    // `area` fills both CveAreaEnt and CveArea of these rows, whatever CveArea the matter itself
    // has: area "002" with internal area "000" writes "002", "002", "000", while the matter keeps
    // CveArea "001" unless `columnas` changes it. An empty list writes none.
    for (const QString &interna : areasInternas)
        c.ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt)"
                                 " VALUES (?, ?, ?, ?, ?)"),
            {folio, anio, area, area, interna});
}
