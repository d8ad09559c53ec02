#include "db/procedures/Turnos.h"
#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/Fechas.h"
#include "support/AsuntosDePrueba.h"
#include "support/BaseDePrueba.h"

#include <QSqlRecord>
#include <atomic>
#include <thread>

namespace {

const QString Anio = QStringLiteral("2026");
const QString Area = QStringLiteral("001");

ClaveAsunto clave(const QString &folio)
{
    return {folio, Anio, Area};
}

class TurnosTest : public PorMotorConDatos {
protected:
    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        if (!listo())
            return;
        for (const char *sql : {
                 "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '002', "
                 "'ARCHIVO', '')",
                 "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '003', "
                 "'JURÍDICO', '')",
                 "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, "
                 "Correo, Activo, CveMunicipio, CveLocalidad) VALUES ('002', 'LUIS GÓMEZ', '002', '001', '001', 'H', "
                 "'', 'SI', '087',"
                 " '0001')",
                 "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, "
                 "Correo, Activo, CveMunicipio, CveLocalidad) VALUES ('003', 'BETO 100% RUIZ', '001', '001', '001', "
                 "'H', '', 'SI', '087',"
                 " '0001')",
                 // Area 002's head office names its head official in other case and without accents.
                 "UPDATE AreasInternas SET NomResponsable = ' luis gomez' WHERE CveArea = '002' AND CveAreaInt = '000'",
                 "INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales, RegsARecuperar, "
                 "FolioInicial) VALUES ('003', 'OFICINA SIN TITULAR', NULL, NULL, 'NORMAL', 'AS', 10, '00001')",
                 "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('003', '000', "
                 "'Jefatura', '')",
             })
            c().ejecuta(QString::fromUtf8(sql));
        insertaAsuntoCapturado(c(), QStringLiteral("00001"), Anio, Area);
    }

    // A routing of folio 00001 to official "001" of area "002", as the routing screen sends it.
    static TurnoDelAsunto turno(const QString &instruccion = QStringLiteral("C"))
    {
        TurnoDelAsunto t;
        t.Acuerdo.Clave = clave(QStringLiteral("00001"));
        t.Acuerdo.FechaVencimiento = Fechas::FechaNula();
        t.Acuerdo.CveFuncionario = QStringLiteral("001");
        t.Acuerdo.CveCargo = QStringLiteral("001");
        t.Acuerdo.CveArea = QStringLiteral("002");
        t.Acuerdo.CveDependencia = QStringLiteral("001");
        t.Acuerdo.CveInstruccionAsunto = instruccion;
        t.Acuerdo.CvePrioridadAsunto = QStringLiteral("1");
        t.Acuerdo.Indicacion = QStringLiteral("Atender a O'Brien.\nGracias.");
        t.Acuerdo.CveUsuario = QStringLiteral("prueba");
        t.Acuerdo.FechaRecordatorio = Fechas::FechaNula();
        t.AreasInternas = {QStringLiteral("001")};
        t.CveAreaUsuario = Area;
        return t;
    }

    QSqlRecord fila(const QString &folio = QStringLiteral("00001"))
    {
        auto r = c().primerRegistro(
            QStringLiteral("SELECT * FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"),
            {folio, Anio, Area});
        EXPECT_TRUE(r.has_value());
        return r.value_or(QSqlRecord());
    }
    QString texto(const QSqlRecord &r, const char *campo) { return r.value(QLatin1String(campo)).toString(); }
    QDateTime fecha(const QSqlRecord &r, const char *campo) { return Fechas::desdeBD(r.value(QLatin1String(campo))); }

    int cuenta(const QString &tabla) { return c().valor(QStringLiteral("SELECT count(*) FROM %1").arg(tabla)).toInt(); }
    QStringList areasInternas()
    {
        QStringList claves;
        QSqlQuery q = c().consulta(QStringLiteral("SELECT CveAreaEnt, CveArea, CveAreaInt FROM Turno_AreaInterna"
                                                  " WHERE Folio = '00001' AND Anio = '2026' ORDER BY CveAreaInt"));
        while (q.next())
            claves << q.value(0).toString() + q.value(1).toString() + q.value(2).toString();
        return claves;
    }
    QStringList copias()
    {
        QStringList claves;
        QSqlQuery q = c().consulta(QStringLiteral("SELECT cveFuncionario, CveAreaEnt FROM CopiaFuncionario"
                                                  " WHERE Folio = '00001' AND Anio = '2026' ORDER BY cveFuncionario"));
        while (q.next())
            claves << q.value(0).toString() + q.value(1).toString();
        return claves;
    }
    // Nothing of a routing is stored: the matter still waits, no copy, no internal area.
    void esperaSinTurnar()
    {
        EXPECT_EQ(texto(fila(), "CveEstatusSegui"), EstatusSegui::ParaTurnar);
        EXPECT_EQ(texto(fila(), "CveEstatusAsunto"), EstatusAsunto::Capturado);
        EXPECT_TRUE(fila().value(QStringLiteral("CveFuncionario")).isNull());
        EXPECT_EQ(cuenta(QStringLiteral("CopiaFuncionario")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("Turno_AreaInterna")), 0);
    }
};

// Guards the stored routing of a matter to be attended: statuses, operation, texts as typed, one server stamp in
// both "now" columns, the no-date value for no due date and no reminder, the copies and internal areas.
TEST_P(TurnosTest, TurnoParaSuAtencion)
{
    TurnoDelAsunto t = turno();
    t.Copias = {QStringLiteral("002"), QStringLiteral("003")};
    t.AreasInternas = {QStringLiteral("000"), QStringLiteral("001"), QStringLiteral("003")};
    const QDateTime antes = Fechas::alSegundo(QDateTime::currentDateTime());
    const QDateTime sello = turnaAsunto(c(), t);
    EXPECT_GE(sello, antes.addSecs(-1));
    EXPECT_LE(sello, QDateTime::currentDateTime().addSecs(1));

    const QSqlRecord r = fila();
    EXPECT_EQ(texto(r, "CveEstatusSegui"), QStringLiteral("TURNADOA"));
    EXPECT_EQ(texto(r, "CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));
    EXPECT_EQ(texto(r, "TipoOperacion"), QStringLiteral("AT"));
    EXPECT_EQ(texto(r, "MensajeSegui"),
        QStringLiteral("Es necesaria su apreciable colaboración para darle seguimiento a este asunto."));
    EXPECT_EQ(texto(r, "AsuntoAceptado"), QStringLiteral("  "));
    EXPECT_EQ(texto(r, "TurnadoAlSec"), QString());
    EXPECT_EQ(texto(r, "CveAreaInt"), QStringLiteral("000"));
    EXPECT_EQ(texto(r, "CveFuncionario"), QStringLiteral("001"));
    EXPECT_EQ(texto(r, "CveCargo"), QStringLiteral("001"));
    EXPECT_EQ(texto(r, "CveArea"), QStringLiteral("002"));
    EXPECT_EQ(texto(r, "CveDependencia"), QStringLiteral("001"));
    EXPECT_EQ(texto(r, "CveInstruccionAsunto"), QStringLiteral("C"));
    EXPECT_EQ(texto(r, "CvePrioridadAsunto"), QStringLiteral("1"));
    EXPECT_EQ(texto(r, "Indicacion"), QStringLiteral("Atender a O'Brien.\nGracias."));
    EXPECT_EQ(texto(r, "CveUsuario"), QStringLiteral("prueba"));
    EXPECT_EQ(fecha(r, "FechaDeAcuerdo"), sello);
    EXPECT_EQ(fecha(r, "FechaOperacion"), sello);
    EXPECT_EQ(fecha(r, "FechaVencimiento"), Fechas::FechaNula());
    EXPECT_EQ(fecha(r, "FechaRecordatorio"), Fechas::FechaNula());
    // What the capture wrote and the routing does not touch.
    EXPECT_EQ(texto(r, "ResumenRespuesta"), QString());
    EXPECT_EQ(texto(r, "ResumenAsunto"), QStringLiteral("SOLICITA 00001"));

    EXPECT_EQ(areasInternas(), QStringList({"001001000", "001001001", "001001003"}));
    EXPECT_EQ(copias(), QStringList({"002001", "003001"}));
}

// Guards the routing for information only: the same save concludes the matter with the fixed texts, the
// closing and operation dates taking the routing's stamp.
TEST_P(TurnosTest, TurnoParaConocimientoConcluye)
{
    const QDateTime sello = turnaAsunto(c(), turno(QStringLiteral("D")));
    const QSqlRecord r = fila();
    EXPECT_EQ(texto(r, "CveEstatusSegui"), QStringLiteral("CONCLUIDOC"));
    EXPECT_EQ(texto(r, "CveEstatusAsunto"), QStringLiteral("CONCLUIDO"));
    EXPECT_EQ(texto(r, "TipoOperacion"), QStringLiteral("AC"));
    EXPECT_EQ(texto(r, "MensajeSegui"), QStringLiteral("El asunto ha sido concluído por ser solo para conocimiento."));
    EXPECT_EQ(texto(r, "ResumenRespuesta"), QStringLiteral("Para conocimiento."));
    EXPECT_EQ(texto(r, "ComenActEdoAsunto"), QStringLiteral("Concluído por ser solo para conocimiento."));
    EXPECT_EQ(texto(r, "ComenAceptaRechazaTurno"), QString());
    EXPECT_EQ(texto(r, "ReferDoctoRespuesta"), QString());
    EXPECT_EQ(texto(r, "CveInstruccionAsunto"), QStringLiteral("D"));
    EXPECT_EQ(texto(r, "AsuntoAceptado"), QStringLiteral("  "));
    EXPECT_EQ(fecha(r, "FechaAceptaRechazaTurno"), Fechas::FechaNula());
    EXPECT_EQ(fecha(r, "FechaRespuesta"), Fechas::FechaNula());
    for (const char *campo : {"FechaDeAcuerdo", "FechaActEdoAsunto", "FechaOperacion"})
        EXPECT_EQ(fecha(r, campo), sello) << campo;
    EXPECT_EQ(areasInternas(), QStringList({"001001001"}));
}

// Guards an official whose post, area or body the catalog leaves empty: the matter is routed to them, those keys
// stored as none instead of refused by the catalogs' keys.
TEST_P(TurnosTest, FuncionarioSinCargoNiArea)
{
    c().ejecuta(QStringLiteral("INSERT INTO Funcionarios (CveFuncionario, Nombre) VALUES ('004', 'SIN DATOS')"));
    TurnoDelAsunto t = turno();
    t.Acuerdo.CveFuncionario = QStringLiteral("004");
    t.Acuerdo.CveCargo.clear();
    t.Acuerdo.CveArea.clear();
    t.Acuerdo.CveDependencia.clear();
    turnaAsunto(c(), t);
    const QSqlRecord r = fila();
    EXPECT_EQ(texto(r, "CveFuncionario"), QStringLiteral("004"));
    for (const char *campo : {"CveCargo", "CveArea", "CveDependencia"})
        EXPECT_TRUE(r.value(QLatin1String(campo)).isNull()) << campo;
}

// Guards the due date and the reminder being stored as days, whatever time of day the screen's dates carry.
TEST_P(TurnosTest, VencimientoYRecordatorioComoDias)
{
    TurnoDelAsunto t = turno();
    t.Acuerdo.FechaVencimiento = QDateTime(QDate(2026, 4, 10), QTime(15, 42, 7));
    t.Acuerdo.FechaRecordatorio = QDateTime(QDate(2026, 4, 3), QTime(9, 1));
    turnaAsunto(c(), t);
    EXPECT_EQ(fecha(fila(), "FechaVencimiento"), QDateTime(QDate(2026, 4, 10), QTime(0, 0)));
    EXPECT_EQ(fecha(fila(), "FechaRecordatorio"), QDateTime(QDate(2026, 4, 3), QTime(0, 0)));
}

// Guards the one transaction: a chain that fails at its last insert (an internal area the area lacks) leaves the
// matter waiting, with no copy and no internal area, and can be saved again once corrected.
TEST_P(TurnosTest, CadenaQueFallaNoDejaNada)
{
    for (const char *instruccion : {"C", "D"}) {
        SCOPED_TRACE(instruccion);
        TurnoDelAsunto t = turno(QString::fromLatin1(instruccion));
        t.Copias = {QStringLiteral("002")};
        t.AreasInternas = {QStringLiteral("001"), QStringLiteral("999")};
        EXPECT_THROW(turnaAsunto(c(), t), ErrorBD);
        esperaSinTurnar();
        EXPECT_FALSE(c().enTransaccion());
    }
    TurnoDelAsunto t = turno();
    t.Copias = {QStringLiteral("002")};
    turnaAsunto(c(), t);
    EXPECT_EQ(texto(fila(), "CveEstatusSegui"), EstatusSegui::TurnadoA);
    EXPECT_EQ(copias(), QStringList({"002001"}));
}

// Guards a matter reset and routed again: the copies and internal areas left from its first routing are kept and
// routing them again is no error.
TEST_P(TurnosTest, CopiasYAreasYaRegistradas)
{
    c().ejecuta(QStringLiteral("INSERT INTO CopiaFuncionario (cveFuncionario, Folio, Anio, CveAreaEnt) VALUES ('002', "
                               "'00001', '2026', '001')"));
    c().ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) VALUES "
                               "('00001', '2026', '001', '001', '001')"));
    TurnoDelAsunto t = turno();
    t.Copias = {QStringLiteral("002")};
    t.AreasInternas = {QStringLiteral("001"), QStringLiteral("002")};
    EXPECT_NO_THROW(turnaAsunto(c(), t));
    EXPECT_EQ(copias(), QStringList({"002001"}));
    EXPECT_EQ(areasInternas(), QStringList({"001001001", "001001002"}));
}

// Guards the status check: a matter no longer waiting (routed by another workstation, concluded, reset and
// captured again elsewhere) or gone is refused with the concurrency error, and nothing of the chain is written.
TEST_P(TurnosTest, AsuntoQueYaNoEsperaSeRechaza)
{
    struct Caso {
        const char *estatus; // nullptr: the matter does not exist
    };
    for (const Caso &caso : {Caso{"TURNADOA"}, Caso{"ACEPTADO"}, Caso{"CONCLUIDOC"}, Caso{nullptr}}) {
        SCOPED_TRACE(caso.estatus ? caso.estatus : "no existe");
        TurnoDelAsunto t = turno();
        if (caso.estatus) {
            c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusSegui = ?, CveFuncionario = '003'"
                                       " WHERE Folio = '00001'"),
                {QString::fromLatin1(caso.estatus)});
        } else {
            t.Acuerdo.Clave = clave(QStringLiteral("00077"));
        }
        t.Copias = {QStringLiteral("002")};
        try {
            turnaAsunto(c(), t);
            ADD_FAILURE() << "routed";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.numero(), NumeroError::AsuntoModificado);
        }
        EXPECT_EQ(cuenta(QStringLiteral("CopiaFuncionario")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("Turno_AreaInterna")), 0);
        if (caso.estatus) {
            EXPECT_EQ(texto(fila(), "CveFuncionario"), QStringLiteral("003"));
            EXPECT_EQ(texto(fila(), "CveEstatusSegui"), QString::fromLatin1(caso.estatus));
        }
    }
}

// Guards the conclusion's own status check, which the other screens that conclude for information rely on.
TEST_P(TurnosTest, ParaConocimientoSoloDesdeElEstadoMostrado)
{
    insertaAsuntoTurnado(c(), QStringLiteral("00002"), Anio, Area);
    const QDateTime sello(QDate(2026, 5, 1), QTime(12, 0));
    const ClaveAsunto dos = clave(QStringLiteral("00002"));
    try {
        TKMUParaConocimiento(c(), conclusionParaConocimiento(dos, QStringLiteral("prueba"), sello, "ACEPTADO"));
        ADD_FAILURE() << "concluded";
    } catch (const ErrorBD &e) {
        EXPECT_EQ(e.numero(), NumeroError::AsuntoModificado);
    }
    EXPECT_EQ(texto(fila(QStringLiteral("00002")), "CveEstatusSegui"), EstatusSegui::TurnadoA);
    EXPECT_THROW(
        TKMUParaConocimiento(c(), conclusionParaConocimiento(dos, QStringLiteral("prueba"), sello, {})), ErrorBD);

    TKMUParaConocimiento(c(), conclusionParaConocimiento(dos, QStringLiteral("prueba"), sello, "TURNADOA"));
    EXPECT_EQ(texto(fila(QStringLiteral("00002")), "CveEstatusSegui"), EstatusSegui::ConcluidoC);
    EXPECT_EQ(fecha(fila(QStringLiteral("00002")), "FechaActEdoAsunto"), sello);
}

// Guards two workstations routing one matter: the second is refused with the concurrency error and its chain
// writes nothing, the first one's routing stays.
TEST_P(TurnosTest, DosEstacionesTurnanElMismoAsunto)
{
    auto otra = base().conecta();
    TurnoDelAsunto primera = turno();
    primera.Copias = {QStringLiteral("002")};
    turnaAsunto(*otra, primera);

    TurnoDelAsunto segunda = turno(QStringLiteral("D"));
    segunda.Acuerdo.CveFuncionario = QStringLiteral("003");
    segunda.Copias = {QStringLiteral("003")};
    segunda.AreasInternas = {QStringLiteral("002")};
    try {
        turnaAsunto(c(), segunda);
        ADD_FAILURE() << "routed twice";
    } catch (const ErrorBD &e) {
        EXPECT_EQ(e.numero(), NumeroError::AsuntoModificado);
    }
    EXPECT_EQ(texto(fila(), "CveEstatusSegui"), EstatusSegui::TurnadoA);
    EXPECT_EQ(texto(fila(), "CveFuncionario"), QStringLiteral("001"));
    EXPECT_EQ(copias(), QStringList({"002001"}));
    EXPECT_EQ(areasInternas(), QStringList({"001001001"}));
}

// Guards the status check under load: eight workstations routing the same matter at once, exactly one routes
// and the other seven are refused without writing anything.
TEST_P(TurnosTest, OchoEstacionesALaVez)
{
    constexpr int Estaciones = 8;
    std::atomic<int> turnados{0};
    std::atomic<int> rechazados{0};
    std::atomic<int> otrasFallas{0};
    std::vector<std::thread> hilos;
    for (int e = 0; e < Estaciones; ++e) {
        hilos.emplace_back([&, e] {
            try {
                auto conexion = base().conecta();
                TurnoDelAsunto t = turno();
                t.Copias = {e % 2 ? QStringLiteral("002") : QStringLiteral("003")};
                t.AreasInternas = {QStringLiteral("00%1").arg(e % 4)};
                turnaAsunto(*conexion, t);
                ++turnados;
            } catch (const ErrorBD &error) {
                if (error.numero() == NumeroError::AsuntoModificado)
                    ++rechazados;
                else {
                    ++otrasFallas;
                    ADD_FAILURE() << error.what();
                }
            }
        });
    }
    for (auto &h : hilos)
        h.join();
    EXPECT_EQ(turnados.load(), 1);
    EXPECT_EQ(rechazados.load(), Estaciones - 1);
    EXPECT_EQ(otrasFallas.load(), 0);
    EXPECT_EQ(cuenta(QStringLiteral("CopiaFuncionario")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("Turno_AreaInterna")), 1);
}

// Guards the receiver choice's area list: every area for no text, a part of the name found whatever its case
// and accents, a typed % taken literally, and nothing for a text no name holds.
TEST_P(TurnosTest, AreasPorParteDelNombre)
{
    const auto nombres = [&](const QString &texto) {
        QStringList l;
        for (const AreaEnLista &a : TKMSObtenerTodoDeArea(c(), texto))
            l << a.CveArea + QLatin1Char(' ') + a.Nombre;
        return l;
    };
    EXPECT_EQ(nombres({}), QStringList({"001 DIRECCIÓN GENERAL", "003 OFICINA SIN TITULAR", "002 RECURSOS HUMANOS"}));
    EXPECT_EQ(nombres(QStringLiteral("direccion")), QStringList({"001 DIRECCIÓN GENERAL"}));
    EXPECT_EQ(nombres(QStringLiteral("ofícina sin")), QStringList({"003 OFICINA SIN TITULAR"}));
    EXPECT_EQ(nombres(QStringLiteral("%")), QStringList());
    EXPECT_EQ(nombres(QStringLiteral("' OR '1' = '1")), QStringList());
}

// Guards the officials' list of the receiver choice and the copies dialog: by name, filtered the same way.
TEST_P(TurnosTest, FuncionariosPorParteDelNombre)
{
    const auto claves = [&](const QString &texto) {
        QStringList l;
        for (const FuncionarioEnLista &f : funcionariosPorNombre(c(), texto))
            l << f.CveFuncionario;
        return l;
    };
    EXPECT_EQ(claves({}), QStringList({"001", "003", "002"}));
    EXPECT_EQ(claves(QStringLiteral("gomez")), QStringList({"002"}));
    EXPECT_EQ(claves(QStringLiteral("100%")), QStringList({"003"}));
    EXPECT_EQ(claves(QStringLiteral("_")), QStringList());
    EXPECT_EQ(claves(QStringLiteral("zz")), QStringList());
}

// Guards the head official of an area: the official named as its head office's person in charge, compared
// without case or accents; nothing for an area whose head office names nobody or nobody of the area.
TEST_P(TurnosTest, TitularDelArea)
{
    const auto titular = TKMSObtenerDatosDeTurnoXCveDeArea(c(), QStringLiteral("002"));
    ASSERT_TRUE(titular);
    EXPECT_EQ(titular->NombreFunc, QStringLiteral("LUIS GÓMEZ"));
    EXPECT_EQ(titular->CveFuncionario, QStringLiteral("002"));
    EXPECT_EQ(titular->CveCargo, QStringLiteral("001"));
    EXPECT_EQ(titular->DescripCargo, QStringLiteral("DIRECTOR"));
    EXPECT_EQ(titular->NombreArea, QStringLiteral("RECURSOS HUMANOS"));
    EXPECT_EQ(titular->CveDependencia, QStringLiteral("001"));
    EXPECT_EQ(titular->NombreDependencia, QStringLiteral("SECRETARÍA DE EDUCACIÓN"));
    EXPECT_EQ(titular->Domicilio, QStringLiteral("CALLE 2"));
    EXPECT_EQ(titular->Telefono, QStringLiteral("556"));

    EXPECT_FALSE(TKMSObtenerDatosDeTurnoXCveDeArea(c(), QStringLiteral("003")));
    EXPECT_FALSE(TKMSObtenerDatosDeTurnoXCveDeArea(c(), QStringLiteral("001")));
    EXPECT_FALSE(TKMSObtenerDatosDeTurnoXCveDeArea(c(), QStringLiteral("999")));
    // The official moves to another area: the area has no head official any more.
    c().ejecuta(QStringLiteral("UPDATE Funcionarios SET CveArea = '001' WHERE CveFuncionario = '002'"));
    EXPECT_FALSE(TKMSObtenerDatosDeTurnoXCveDeArea(c(), QStringLiteral("002")));
    // An area without address or telephone reads them empty.
    c().ejecuta(QStringLiteral("UPDATE AreasInternas SET NomResponsable = 'BETO 100% RUIZ' WHERE CveArea = '003'"));
    c().ejecuta(QStringLiteral("UPDATE Funcionarios SET CveArea = '003' WHERE CveFuncionario = '003'"));
    const auto sinDomicilio = TKMSObtenerDatosDeTurnoXCveDeArea(c(), QStringLiteral("003"));
    ASSERT_TRUE(sinDomicilio);
    EXPECT_TRUE(sinDomicilio->Domicilio.isEmpty() && sinDomicilio->Telefono.isEmpty());
}

VELTA_EN_AMBOS_MOTORES(TurnosTest);

} // namespace
