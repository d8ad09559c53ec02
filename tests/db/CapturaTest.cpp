#include "db/procedures/Captura.h"
#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/Fechas.h"
#include "support/BaseDePrueba.h"

#include <QSet>
#include <QSqlRecord>
#include <atomic>
#include <thread>

namespace {

class CapturaTest : public PorMotorConDatos {
protected:
    QSqlRecord fila(const QString &folio, const QString &area = QStringLiteral("001"))
    {
        auto r = c().primerRegistro(
            QStringLiteral("SELECT * FROM DetalleDelAsunto WHERE Folio = ? AND Anio = '2026' AND CveAreaEnt = ?"),
            {folio, area});
        EXPECT_TRUE(r.has_value());
        return r.value_or(QSqlRecord());
    }
};

// Guards against a new matter starting in a state the routing and follow-up screens do not expect.
TEST_P(CapturaTest, ValoresInicialesDelAsunto)
{
    const QString folio = TKMIDetalleDelAsunto(c(), asuntoDePrueba());
    const QSqlRecord r = fila(folio);
    EXPECT_EQ(r.value("CveEstatusSegui").toString(), EstatusSegui::ParaTurnar);
    EXPECT_EQ(r.value("CveEstatusAsunto").toString(), EstatusAsunto::Capturado);
    EXPECT_EQ(r.value("TipoOperacion").toString(), QStringLiteral("AC"));
    EXPECT_EQ(r.value("AsuntoAceptado").toString(), QStringLiteral("  "));
    EXPECT_EQ(r.value("MensajeSegui").toString(), MensajeSegui::Captura);
    EXPECT_EQ(r.value("CveAreaInt").toString(), QStringLiteral("000"));
    EXPECT_EQ(r.value("UsuarioCaptura").toString(), QStringLiteral("prueba"));
    EXPECT_EQ(r.value("CveUsuario").toString(), QStringLiteral("prueba"));
    EXPECT_EQ(r.value("TieneArchivoAdjunto").toString(), QStringLiteral("NO"));
    EXPECT_TRUE(r.value("CT").isNull());
    for (const char *clave :
        {"CveFuncionario", "CveCargo", "CveArea", "CveDependencia", "CveInstruccionAsunto", "CvePrioridadAsunto"})
        EXPECT_TRUE(r.value(clave).isNull()) << clave;
    for (const char *fecha : {"FechaVencimiento", "FechaRecordatorio", "FechaDeAcuerdo", "FechaAceptaRechazaTurno",
             "FechaRespuesta", "FechaActEdoAsunto", "FechaReturno", "FechaEntregaFisica"})
        EXPECT_TRUE(Fechas::esNula(Fechas::desdeBD(r.value(fecha)))) << fecha;
    EXPECT_EQ(Fechas::desdeBD(r.value("FechaEmision")), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    const QDateTime captura = Fechas::desdeBD(r.value("FechaEnvioALaUAS"));
    EXPECT_LT(qAbs(captura.secsTo(QDateTime::currentDateTime())), 120);
    EXPECT_EQ(Fechas::desdeBD(r.value("FechaOperacion")), captura);
    EXPECT_EQ(r.value("NombreSuscriptor").toString(), QStringLiteral("Lic. Óscar O'Brien"));
    EXPECT_EQ(r.value("ResumenAsunto").toString(), QStringLiteral("Solicita información.\nSegunda línea."));
}

// Guards against folios that ignore the area's first folio, mix areas or years, or skip after a failure.
TEST_P(CapturaTest, FoliosDesdeElInicialYConsecutivos)
{
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoDePrueba()), QStringLiteral("00001"));
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoDePrueba()), QStringLiteral("00002"));
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoDePrueba(QStringLiteral("002"))), QStringLiteral("00100"));
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoDePrueba(QStringLiteral("002"))), QStringLiteral("00101"));
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoDePrueba(QStringLiteral("001"), QStringLiteral("2025"))),
        QStringLiteral("00001"));

    DetalleDelAsuntoNuevo malo = asuntoDePrueba();
    malo.CveCatAsunto = QStringLiteral("99"); // not in the catalog
    EXPECT_THROW(TKMIDetalleDelAsunto(c(), malo), ErrorBD);
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoDePrueba()), QStringLiteral("00003"));

    // A first folio raised later moves numbering up to it.
    c().ejecuta(QStringLiteral("UPDATE Areas SET FolioInicial = '00500' WHERE CveArea = '001'"));
    DetalleDelAsuntoNuevo sinInicial = asuntoDePrueba();
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), sinInicial), QStringLiteral("00500"));
    sinInicial.FolioInicial = QStringLiteral("00010"); // the value the screen passes wins when given
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), sinInicial), QStringLiteral("00501"));

    DetalleDelAsuntoNuevo areaInexistente = asuntoDePrueba(QStringLiteral("999"));
    EXPECT_THROW(TKMIDetalleDelAsunto(c(), areaInexistente), ErrorBD);
}

// Guards against a folio counter that repeats a folio loaded without it, outlives its area, or keeps a folio
// that a refused store took.
TEST_P(CapturaTest, ContadorDeFoliosPorAreaYAnio)
{
    const auto contador = [&](const QString &area) {
        return c().valor(
            QStringLiteral("SELECT UltimoFolio FROM FoliosArea WHERE CveArea = ? AND Anio = '2026'"), {area});
    };
    // Matters stored without the counter (loaded data, a folio typed by hand) are numbered after.
    c().ejecuta(
        QStringLiteral("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt) VALUES ('00041', '2026', '001')"));
    c().ejecuta(QStringLiteral("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt) VALUES ('A-1', '2025', '001')"));
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoDePrueba()), QStringLiteral("00042"));
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoDePrueba(QStringLiteral("001"), QStringLiteral("2025"))),
        QStringLiteral("00001"));
    EXPECT_EQ(contador(QStringLiteral("001")).toInt(), 42);

    // The year's last folio is given, and the store after it is refused with the counter left there.
    c().ejecuta(QStringLiteral("UPDATE FoliosArea SET UltimoFolio = 99998 WHERE CveArea = '001' AND Anio = '2026'"));
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoDePrueba()), QStringLiteral("99999"));
    EXPECT_EQ(fila(QStringLiteral("99999")).value("CveAreaEnt").toString(), QStringLiteral("001"));
    EXPECT_EQ(contador(QStringLiteral("001")).toInt(), 99999);
    try {
        TKMIDetalleDelAsunto(c(), asuntoDePrueba());
        ADD_FAILURE() << "a folio beyond 99999 was given";
    } catch (const ErrorBD &e) {
        EXPECT_EQ(e.texto(), QStringLiteral("El área 001 agotó sus folios del año 2026.")) << e.texto().toStdString();
    }
    EXPECT_EQ(contador(QStringLiteral("001")).toInt(), 99999);

    // Refused before the counter counted: an area out of folios from matters loaded up to the last one, and an
    // area that does not exist. Nothing is counted.
    c().ejecuta(
        QStringLiteral("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt) VALUES ('99999', '2025', '002')"));
    const struct {
        const char *area;
        const char *texto;
    } rechazos[] = {
        {"002", "El área 002 agotó sus folios del año 2025."},
        {"009", "El área 009 no existe en el catálogo."},
    };
    for (const auto &r : rechazos) {
        SCOPED_TRACE(r.area);
        try {
            TKMIDetalleDelAsunto(c(), asuntoDePrueba(QLatin1String(r.area), QStringLiteral("2025")));
            ADD_FAILURE() << "stored";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.texto(), QString::fromUtf8(r.texto)) << e.texto().toStdString();
        }
        EXPECT_FALSE(c().existe(
            QStringLiteral("SELECT 1 FROM FoliosArea WHERE CveArea = ? AND Anio = '2025'"), {QLatin1String(r.area)}));
    }

    // An area deleted takes its counters with it.
    c().ejecuta(QStringLiteral("INSERT INTO Areas (CveArea, Nombre, FolioInicial) VALUES ('003', 'NUEVA', '00001')"));
    c().ejecuta(QStringLiteral("INSERT INTO FoliosArea (CveArea, Anio, UltimoFolio) VALUES ('003', '2026', 7)"));
    c().ejecuta(QStringLiteral("DELETE FROM Areas WHERE CveArea = '003'"));
    EXPECT_TRUE(contador(QStringLiteral("003")).isNull());
}

// Guards against an empty reservation carrying anything but its placeholders and the few texts kept.
TEST_P(CapturaTest, ReservaDeFolioVacio)
{
    DetalleDelAsuntoNuevo pantalla;
    pantalla.Anio = QStringLiteral("2026");
    pantalla.CveAreaEnt = QStringLiteral("001");
    pantalla.CveUsuario = QStringLiteral("prueba");
    pantalla.FechaEmision = QDate(2026, 5, 1);
    pantalla.FechaRecepcion = QDate(2026, 5, 2);
    pantalla.CargoSuscriptor = QStringLiteral("Jefe");
    pantalla.ColoniaInteresado = QStringLiteral("Centro");
    pantalla.NombreSuscriptor = QStringLiteral("No se guarda");
    pantalla.ResumenAsunto = QStringLiteral("Tampoco");
    pantalla.ObsAdicionalDelAsunto = QStringLiteral("Ni la nota");
    const QString folio = TKMIDetalleDelAsunto(c(), asuntoVacio(pantalla));
    const QSqlRecord r = fila(folio);
    const QList<QPair<const char *, QString>> esperados = {
        {"CveCatAsunto", "06"},
        {"CveTipoAsunto", "07"},
        {"CveTipoDocto", "02"},
        {"CveOrigenDocto", "26"},
        {"ReferenciaAsunto", "S/R"},
        {"NombreSuscriptor", "Pendiente por capturar"},
        {"GeneroSuscriptor", "H"},
        {"CveMuniSuscriptor", "087"},
        {"CveLocaSuscriptor", "0001"},
        {"NombreInteresado", "Pendiente por capturar"},
        {"CveEstadoRepublica", "KX"},
        {"CveMuniInteresado", "087"},
        {"CveLocaInteresado", "0001"},
        {"ResumenAsunto", "Asunto pendiente por capturar."},
        {"ObsAdicionalDelAsunto", ""},
        {"CargoSuscriptor", "Jefe"},
        {"ColoniaInteresado", "Centro"},
        {"CveEstatusSegui", "PARATURNAR"},
        {"CveEstatusAsunto", "CAPTURADO"},
        {"TipoOperacion", "AC"},
    };
    for (const auto &[columna, valor] : esperados)
        EXPECT_EQ(r.value(columna).toString(), valor) << columna;
    EXPECT_TRUE(r.value("CT").isNull());
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoVacio(pantalla)), QStringLiteral("00002"));
}

// Guards against an interested party of another state breaking the store: no municipality and locality
// are stored as the catalog's "none" keys.
TEST_P(CapturaTest, InteresadoDeOtroEstadoSinMunicipio)
{
    c().ejecuta(
        QStringLiteral("INSERT INTO EstadosRepublica (CveEstadoRepublica, Nombre) VALUES ('JA', 'OTRO ESTADO')"));
    DetalleDelAsuntoNuevo d = asuntoDePrueba();
    d.CveEstadoRepublica = QStringLiteral("JA");
    d.CveMuniInteresado.clear();
    d.CveLocaInteresado.clear();
    const QSqlRecord r = fila(TKMIDetalleDelAsunto(c(), d));
    EXPECT_EQ(r.value("CveMuniInteresado").toString(), QStringLiteral("000"));
    EXPECT_EQ(r.value("CveLocaInteresado").toString(), QStringLiteral("0000"));

    // A municipality picked without its locality names no place either.
    d.CveMuniInteresado = QStringLiteral("087");
    const QSqlRecord solo = fila(TKMIDetalleDelAsunto(c(), d));
    EXPECT_EQ(solo.value("CveMuniInteresado").toString(), QStringLiteral("000"));
    EXPECT_EQ(solo.value("CveLocaInteresado").toString(), QStringLiteral("0000"));
}

// Guards against the trial screen's store losing or mixing the interested party's place, origin text and
// telephone: the home state keeps its place and no origin; any other state takes "000"/"0000" and the origin
// text; and against it numbering apart from the capture screen's store.
TEST_P(CapturaTest, TiendaDeLaCapturaEnPrueba)
{
    c().ejecuta(
        QStringLiteral("INSERT INTO EstadosRepublica (CveEstadoRepublica, Nombre) VALUES ('JA', 'OTRO ESTADO')"));
    const QString telefono = QStringLiteral("(871) 555 0101, 555 0102 ext 9"); // 30 characters
    ASSERT_EQ(telefono.size(), 30);
    struct Caso {
        const char *que;
        QString estado, muni, loca, origen, cp, ct;
        QString muniGuardado, locaGuardada, origenGuardado;
    };
    const std::vector<Caso> casos = {
        {"home state, an origin typed before", "KX", "087", "0001", "NO VA", "290", "", "087", "0001", ""},
        {"other state with origin", "JA", "087", "0001", "GUADALAJARA", "", "", "000", "0000", "GUADALAJARA"},
        {"other state without origin", "JA", "", "", "", "01000", "", "000", "0000", ""},
    };
    int esperado = 0;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.que);
        DetalleDelAsuntoNuevo d = asuntoDePrueba();
        d.CveEstadoRepublica = caso.estado;
        d.CveMuniInteresado = caso.muni;
        d.CveLocaInteresado = caso.loca;
        d.OtraLocalidad = caso.origen;
        d.CPInteresado = caso.cp;
        d.CT = caso.ct;
        d.TelInteresado = telefono;
        const QString folio = TKMIDetalleDelAsuntoNvaVer(c(), d);
        EXPECT_EQ(folio, QStringLiteral("%1").arg(++esperado, 5, 10, QLatin1Char('0')));
        const QSqlRecord r = fila(folio);
        EXPECT_EQ(r.value("CveEstadoRepublica").toString(), caso.estado);
        EXPECT_EQ(r.value("CveMuniInteresado").toString(), caso.muniGuardado);
        EXPECT_EQ(r.value("CveLocaInteresado").toString(), caso.locaGuardada);
        EXPECT_EQ(r.value("OtraLocalidad").toString(), caso.origenGuardado);
        EXPECT_EQ(r.value("CPInteresado").toString(), caso.cp);
        EXPECT_EQ(r.value("TelInteresado").toString(), telefono);
        EXPECT_TRUE(r.value("CT").isNull());
        EXPECT_EQ(r.value("CveEstatusSegui").toString(), EstatusSegui::ParaTurnar);
    }
    // One numbering for both stores of the area and year.
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoDePrueba()), QStringLiteral("00004"));
    EXPECT_EQ(TKMIDetalleDelAsuntoNvaVer(c(), asuntoDePrueba()), QStringLiteral("00005"));
}

// Guards against a new year stopping capture: the first store of a year the catalog lacks adds the year, both
// for a full matter and for an empty-folio reservation, and a failed store adds nothing.
TEST_P(CapturaTest, AnioNuevoSeAgregaAlGuardar)
{
    const auto anios = [this] { return c().valor(QStringLiteral("SELECT count(*) FROM Anio")).toInt(); };
    const int antes = anios();
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoDePrueba(QStringLiteral("001"), QStringLiteral("2031"))),
        QStringLiteral("00001"));
    EXPECT_EQ(c().valor(QStringLiteral("SELECT Descripcion FROM Anio WHERE Anio = '2031'")).toString(),
        QStringLiteral("AÑO 2031"));
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoVacio(asuntoDePrueba(QStringLiteral("002"), QStringLiteral("2032")))),
        QStringLiteral("00100"));
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoDePrueba(QStringLiteral("001"), QStringLiteral("2031"))),
        QStringLiteral("00002"));
    EXPECT_EQ(anios(), antes + 2);

    DetalleDelAsuntoNuevo fallido = asuntoDePrueba(QStringLiteral("001"), QStringLiteral("2033"));
    fallido.CveUsuario = QStringLiteral("nadie");
    EXPECT_THROW(TKMIDetalleDelAsunto(c(), fallido), ErrorBD);
    EXPECT_EQ(anios(), antes + 2);
    EXPECT_THROW(TKMIDetalleDelAsunto(c(), asuntoDePrueba(QStringLiteral("001"), QStringLiteral("20x4"))), ErrorBD);
}

// Guards against a key typed over a list reaching the store: each fails a new matter's store as a refused value
// naming its key and field, and refuses a correction with the correction's prefix.
TEST_P(CapturaTest, ClaveFueraDelCatalogo)
{
    EXPECT_EQ(revisaClaves(c(), asuntoDePrueba()), std::nullopt);
    EXPECT_EQ(revisaClaves(c(), asuntoVacio(asuntoDePrueba())), std::nullopt);
    EXPECT_NO_THROW(exigeClavesDelCatalogo(c(), asuntoDePrueba()));
    EXPECT_NO_THROW(exigeClavesDelCatalogo(c(), asuntoVacio(asuntoDePrueba())));
    struct Caso {
        QString DetalleDelAsuntoNuevo::*campo;
        const char *etiqueta;
    };
    const Caso casos[] = {
        {&DetalleDelAsuntoNuevo::CveCatAsunto, "Tipo de Asunto:"},
        {&DetalleDelAsuntoNuevo::CveTipoAsunto, "Contexto Asunto:"},
        {&DetalleDelAsuntoNuevo::CveTipoDocto, "Tipo Docto:"},
        {&DetalleDelAsuntoNuevo::CveOrigenDocto, "Peticionario:"},
        {&DetalleDelAsuntoNuevo::CveEstadoRepublica, "Estado:"},
        {&DetalleDelAsuntoNuevo::CT, "CCT:"},
    };
    for (const Caso &caso : casos) {
        DetalleDelAsuntoNuevo d = asuntoDePrueba();
        d.*caso.campo = QStringLiteral("zz");
        const auto rechazo = revisaClaves(c(), d);
        ASSERT_TRUE(rechazo.has_value()) << caso.etiqueta;
        EXPECT_TRUE(rechazo->startsWith(QStringLiteral("No es posible guardar el registro.\r\r")))
            << rechazo->toStdString();
        EXPECT_TRUE(rechazo->contains(QStringLiteral("\"zz\" de \"%1\"").arg(QString::fromUtf8(caso.etiqueta))))
            << rechazo->toStdString();
        try {
            exigeClavesDelCatalogo(c(), d);
            ADD_FAILURE() << caso.etiqueta << " passed";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.numero(), NumeroError::DatoInvalido);
            EXPECT_EQ(e.texto(),
                QStringLiteral("La clave \"zz\" de \"%1\" no existe en el catálogo; seleccione un elemento de la lista,"
                               " por favor.")
                    .arg(QString::fromUtf8(caso.etiqueta)));
        }
    }
}

// Guards against two workstations getting one folio, or a store lost, when they store at the same moment.
TEST_P(CapturaTest, OchoEstacionesALaVez)
{
    constexpr int Estaciones = 8;
    constexpr int PorEstacion = 200;
    std::atomic<int> fallas{0};
    std::vector<std::thread> hilos;
    std::vector<QStringList> folios(Estaciones);
    for (int e = 0; e < Estaciones; ++e) {
        hilos.emplace_back([&, e] {
            try {
                auto conexion = base().conecta();
                DetalleDelAsuntoNuevo d = asuntoDePrueba();
                for (int i = 0; i < PorEstacion; ++i)
                    folios[e] << TKMIDetalleDelAsunto(*conexion, d);
            } catch (const ErrorBD &error) {
                ++fallas;
                ADD_FAILURE() << error.what();
            }
        });
    }
    for (auto &h : hilos)
        h.join();
    EXPECT_EQ(fallas.load(), 0);

    QSet<QString> distintos;
    for (const QStringList &lista : folios)
        for (const QString &f : lista)
            distintos.insert(f);
    EXPECT_EQ(distintos.size(), Estaciones * PorEstacion);
    EXPECT_EQ(c().valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toInt(), Estaciones * PorEstacion);
    EXPECT_EQ(c().valor(QStringLiteral("SELECT min(Folio) FROM DetalleDelAsunto")).toString(), QStringLiteral("00001"));
    EXPECT_EQ(c().valor(QStringLiteral("SELECT max(Folio) FROM DetalleDelAsunto")).toString(),
        QStringLiteral("%1").arg(Estaciones * PorEstacion, 5, 10, QLatin1Char('0')));
}

// Guards against a store sent again after an unknown outcome storing a second matter, and against an attempt's
// key finding another attempt's matter: the same attempt stores once and answers with its folio each time, on
// either store, alone or within a caller's transaction, and leaves no folio unused; another attempt, or none,
// stores anew.
TEST_P(CapturaTest, UnIntentoSeGuardaUnaSolaVez)
{
    DetalleDelAsuntoNuevo primero = asuntoDePrueba();
    primero.IntentoCaptura = QStringLiteral("6f1c2a80-0000-4000-8000-000000000001");
    DetalleDelAsuntoNuevo otro = asuntoDePrueba();
    otro.IntentoCaptura = QStringLiteral("6f1c2a80-0000-4000-8000-000000000002");
    EXPECT_EQ(FolioDelIntento(c(), primero.IntentoCaptura), std::nullopt);
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), primero), QStringLiteral("00001"));
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), primero), QStringLiteral("00001"));
    EXPECT_EQ(TKMIDetalleDelAsuntoNvaVer(c(), primero), QStringLiteral("00001"));
    // Within a caller's transaction too, which goes on.
    enTransaccion(c(), [&] {
        EXPECT_EQ(TKMIDetalleDelAsunto(c(), primero), QStringLiteral("00001"));
        EXPECT_EQ(FolioDelIntento(c(), primero.IntentoCaptura), QStringLiteral("00001"));
    });
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), otro), QStringLiteral("00002"));
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoDePrueba()), QStringLiteral("00003"));
    EXPECT_EQ(TKMIDetalleDelAsunto(c(), asuntoDePrueba()), QStringLiteral("00004"));
    EXPECT_EQ(FolioDelIntento(c(), primero.IntentoCaptura), QStringLiteral("00001"));
    EXPECT_EQ(FolioDelIntento(c(), otro.IntentoCaptura), QStringLiteral("00002"));
    EXPECT_EQ(c().valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toInt(), 4);
}

VELTA_EN_AMBOS_MOTORES(CapturaTest);

} // namespace
