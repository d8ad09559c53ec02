/*
 * Loads the demo data with DatosDemo::carga and checks the result through plain SQL on the same
 * connection. The checks cover catalogs and users, the consistency of each matter with its status,
 * today's reminders, the refusal to load over existing data, and the deletes that the references
 * must allow or block. Most SQL checks go through existe, either for a row that must be there or,
 * negated, for a row that breaks a rule. The load refuses a database that already has areas and
 * users, so a test that expects it to succeed has to call it before storing anything itself. The
 * suite is parameterized by engine, and GetParam() tells which one a run uses.
 */
#include "db/DatosDemo.h"
#include "db/Conexion.h"
#include "db/Contrasenias.h"
#include "db/Dominios.h"
#include "db/Fechas.h"
#include "support/BaseDePrueba.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class DatosDemoTest : public PorMotor {
protected:
    // The table name is pasted into the SQL because a placeholder can stand for a value but not
    // for an identifier. Pass only fixed names written in the tests.
    int cuenta(const QString &tabla) { return c().valor(QStringLiteral("SELECT count(*) FROM %1").arg(tabla)).toInt(); }
};

// Guards against demo data that the program cannot work with: a catalog row it writes without a list, a
// head office, the gate row, a role without its user.
TEST_P(DatosDemoTest, TieneCadaFilaQueElProgramaNecesita)
{
    DatosDemo::carga(c());
    // One required row: que labels the failure, sql returns at least one row when the requirement
    // holds, and valores fills its question marks from left to right.
    struct Fila {
        const char *que;
        QString sql;
        QVariantList valores;
    };
    // Taken from the clock because the demo must have the running year in its catalog besides the
    // fixed 2011.
    const QString anioActual = QString::number(QDate::currentDate().year());
    const std::vector<Fila> filas = {
        {"categoría 06 con tipo 07",
            QStringLiteral("SELECT 1 FROM TipoAsuntos t JOIN CategoriaAsuntos c ON"
                           " c.CveCatAsunto = t.CveCatAsunto WHERE t.CveCatAsunto = ? AND"
                           " t.CveTipoAsunto = ?"),
            {Valores::CatAsuntoVacio, Valores::TipoAsuntoVacio}},
        {"tipo de documento 02", QStringLiteral("SELECT 1 FROM TipoDocto WHERE CveTipoDocto = ?"),
            {Valores::TipoDoctoVacio}},
        {"origen 26", QStringLiteral("SELECT 1 FROM OrigenDocto WHERE CveOrigenDocto = ?"),
            {Valores::OrigenDoctoVacio}},
        {"municipio 087 con localidad 0001",
            QStringLiteral("SELECT 1 FROM Localidades l JOIN Municipios m ON m.CveMunicipio = l.CveMunicipio WHERE"
                           " l.CveMunicipio = ? AND l.CveLocalidad = ?"),
            {Valores::MunicipioVacio, Valores::LocalidadVacia}},
        {"SIN MUNICIPIO 000 con SIN LOCALIDAD 0000",
            QStringLiteral("SELECT 1 FROM Localidades l JOIN Municipios m ON m.CveMunicipio = l.CveMunicipio WHERE"
                           " l.CveMunicipio = ? AND m.Nombre = 'SIN MUNICIPIO' AND l.CveLocalidad = ? AND"
                           " l.Nombre = 'SIN LOCALIDAD'"),
            {Valores::SinMunicipio, Valores::SinLocalidad}},
        {"estado KX", QStringLiteral("SELECT 1 FROM EstadosRepublica WHERE CveEstadoRepublica = ?"),
            {Valores::EstadoLocal}},
        {"instrucción C", QStringLiteral("SELECT 1 FROM InstruccionAsunto WHERE CveInstruccionAsunto = 'C'"), {}},
        {"instrucción D", QStringLiteral("SELECT 1 FROM InstruccionAsunto WHERE CveInstruccionAsunto = ?"),
            {Valores::InstruccionParaConocimiento}},
        {"prioridad 1", QStringLiteral("SELECT 1 FROM PrioridadAsunto WHERE CvePrioridadAsunto = '1'"), {}},
        {"años 2011 y actual",
            QStringLiteral("SELECT 1 FROM Anio WHERE Anio = '2011' AND EXISTS (SELECT 1 FROM Anio"
                           " WHERE Anio = ?)"),
            {anioActual}},
        {"un solo renglón de la entidad",
            QStringLiteral("SELECT 1 FROM DatosEntidad WHERE (SELECT count(*) FROM DatosEntidad) = 1"), {}},
        {"acceso abierto, versión del programa, criticidad 3",
            QStringLiteral("SELECT 1 FROM ConfiguracionAcceso WHERE Acceso = 1 AND FechaUltimaVersion = ? AND"
                           " Criticidad = 3 AND Mensaje1 <> ''"),
            {QDate(2011, 9, 21)}},
    };
    // EXPECT instead of ASSERT, so one run lists each missing row by its label.
    for (const Fila &f : filas)
        EXPECT_TRUE(c().existe(f.sql, f.valores)) << f.que;

    // Every matter status, both genders, the head office "Jefatura" and the area option of every area.
    for (const QString &e : {EstatusAsunto::Capturado, EstatusAsunto::EnTramite, EstatusAsunto::TramitArea,
             EstatusAsunto::Concluido, EstatusAsunto::Atendido})
        EXPECT_TRUE(c().existe(QStringLiteral("SELECT 1 FROM EstatusAsunto WHERE CveEstatusAsunto = ?"), {e}))
            << e.toStdString();
    // Counts both keys at once: with only 'H' present the result is 1 and the check fails.
    EXPECT_EQ(c().valor(QStringLiteral("SELECT count(*) FROM Genero WHERE CveGenero IN ('H', 'M')")).toInt(), 2);
    // Searches for a counterexample: an area that lacks its '000' row named 'Jefatura', or has no
    // row in OpcionesArea. An empty Areas table would also pass, which the minimum count below
    // rules out.
    EXPECT_FALSE(c().existe(QStringLiteral("SELECT 1 FROM Areas a WHERE NOT EXISTS (SELECT 1 FROM AreasInternas i"
                                           " WHERE i.CveArea = a.CveArea AND i.CveAreaInt = '000' AND"
                                           " i.Nombre = 'Jefatura') OR NOT EXISTS (SELECT 1 FROM OpcionesArea o"
                                           " WHERE o.CveArea = a.CveArea)")));
    EXPECT_GE(cuenta(QStringLiteral("Areas")), 6);
    EXPECT_FALSE(c().existe(QStringLiteral("SELECT 1 FROM TipoDocto WHERE GeneroDocto NOT IN ('el', 'la')")));

    // Work-centre keys fit the lookup box's mask ">99???9999A".
    QSqlQuery ct = c().consulta(QStringLiteral("SELECT CT FROM Ctba"));
    // Two digits, three capitals, four digits and a final capital or digit. For example,
    // 25EPR0310R splits into 25, EPR, 0310 and R. The anchors reject keys that are longer or
    // shorter.
    const QRegularExpression mascara(QStringLiteral("^[0-9]{2}[A-Z]{3}[0-9]{4}[A-Z0-9]$"));
    while (ct.next())
        EXPECT_TRUE(mascara.match(ct.value(0).toString()).hasMatch()) << ct.value(0).toString().toStdString();

    // One active user per role, whose listed password opens the stored Argon2id hash.
    const QStringList usuarios = DatosDemo::usuarios();
    EXPECT_EQ(usuarios.size(), 6);
    // Each line holds user, password and role with one space between them, so none of the three
    // may contain a space: a password with one would give four parts and stop the test.
    for (const QString &linea : usuarios) {
        const QStringList u = linea.split(QLatin1Char(' '));
        // Has to be an ASSERT, since the at() calls below need all three parts.
        ASSERT_EQ(u.size(), 3) << linea.toStdString();
        const auto fila = c().primerRegistro(
            QStringLiteral("SELECT Clave, ClaveRol, Activo FROM Usuarios WHERE CveUsuario = ?"), {u.at(0)});
        // Stops here when the user is not stored, because the lines below dereference fila.
        ASSERT_TRUE(fila) << linea.toStdString();
        // Checks the form of the stored value apart from the match, so a failure shows whether the
        // column holds no hash or holds the hash of another password.
        EXPECT_TRUE(Contrasenias::esHash(fila->value(0).toString())) << linea.toStdString();
        EXPECT_TRUE(Contrasenias::verifica(u.at(1), fila->value(0).toString())) << linea.toStdString();
        EXPECT_EQ(fila->value(1).toString(), u.at(2));
        EXPECT_EQ(fila->value(2).toString(), Valores::Si);
    }
    // The role key is the number padded to two digits: r = 1 gives "rol01" and r = 6 gives
    // "rol06". Requiring exactly one user for each fails on a role left without a user as well as
    // on a role given two.
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(c().valor(QStringLiteral("SELECT count(*) FROM Usuarios WHERE ClaveRol = ?"),
                         {QStringLiteral("rol%1").arg(r, 2, 10, QLatin1Char('0'))})
                      .toInt(),
            1)
            << r;
    // Every role but the administrator has grants, each naming an existing option.
    EXPECT_FALSE(c().existe(QStringLiteral("SELECT 1 FROM Roles r WHERE r.ClaveRol <> 'rol01' AND NOT EXISTS"
                                           " (SELECT 1 FROM Rol_Opcion o WHERE o.ClaveRol = r.ClaveRol)")));
}

// Guards against matters whose columns contradict their status: each row must look as the writes that lead
// to its status leave it, so that every screen finds what it expects.
TEST_P(DatosDemoTest, CadaAsuntoConcuerdaConSuEstatus)
{
    DatosDemo::carga(c());
    // What a matter in a given status must look like. t points to the constants of the transition
    // that wrote the status, and the flags tell which steps have left their columns filled in.
    struct Esperado {
        const TransicionEstatus *t;
        bool turnado, aceptado, respondido, concluido;
    };
    // Keyed by CveEstatusSegui and TipoOperacion together, because PARATURNAR alone is ambiguous:
    // with AC the matter was just captured, with AR it was routed and rejected. The rejected one
    // has aceptado set because that flag stands for FechaAceptaRechazaTurno, which a rejection
    // fills too. A matter sent for information is concluded without acceptance or answer, so the
    // flags are not a simple progression.
    const QMap<QString, Esperado> porEstatus = {
        {QStringLiteral("PARATURNAR/AC"), {&Transiciones::Captura, false, false, false, false}},
        {QStringLiteral("PARATURNAR/AR"), {&Transiciones::Rechazo, true, true, false, false}},
        {QStringLiteral("TURNADOA/AT"), {&Transiciones::Turnado, true, false, false, false}},
        {QStringLiteral("ACEPTADO/AA"), {&Transiciones::Aceptacion, true, true, false, false}},
        {QStringLiteral("CONRESPUESTA/NR"), {&Transiciones::Respuesta, true, true, true, false}},
        {QStringLiteral("CONCLUIDOA/SC"), {&Transiciones::Conclusion, true, true, true, true}},
        {QStringLiteral("CONCLUIDOC/AC"), {&Transiciones::ParaConocimiento, true, false, false, true}},
    };
    // Counts the matters seen in each status, so that the loop after the rows can report a status
    // the demo never shows.
    QMap<QString, int> vistos;
    // Read after the load, so an operation date stamped during the load still falls at or before
    // it.
    const QDateTime ahora = QDateTime::currentDateTime();
    // The LEFT JOIN keeps matters not yet routed, which have no official; an inner join would drop
    // them unchecked. The aliases keep the official's keys apart from the columns of the same name
    // in a.*.
    QSqlQuery q = c().consulta(QStringLiteral(
        "SELECT a.*, f.CveArea AS AreaFun, f.CveCargo AS CargoFun, f.CveDependencia AS DepFun FROM DetalleDelAsunto a"
        " LEFT JOIN Funcionarios f ON f.CveFuncionario = a.CveFuncionario"));
    while (q.next()) {
        // Both helpers read the row q stands on. A null comes out of texto as an empty string, so
        // checks that must tell the two apart call isNull() on the value itself.
        auto texto = [&](const char *campo) { return q.value(QString::fromLatin1(campo)).toString(); };
        auto fecha = [&](const char *campo) { return Fechas::desdeBD(q.value(QString::fromLatin1(campo))); };
        const QString asunto
            = texto("Folio") + QLatin1Char('/') + texto("Anio") + QLatin1Char('/') + texto("CveAreaEnt");
        SCOPED_TRACE(asunto.toStdString());
        const QString estatus = texto("CveEstatusSegui") + QLatin1Char('/') + texto("TipoOperacion");
        // Must stop the test on an unknown status: operator[] on a const map returns a default
        // Esperado for a missing key, and its null t would be dereferenced below.
        ASSERT_TRUE(porEstatus.contains(estatus)) << estatus.toStdString();
        ++vistos[estatus];
        const Esperado &e = porEstatus[estatus];
        EXPECT_EQ(texto("CveEstatusAsunto"), e.t->estatusAsunto);
        EXPECT_EQ(texto("MensajeSegui"), e.t->mensajeSegui);
        // A write that does not send the answer leaves the one of the acceptance before it.
        const QString aceptacion = !e.t->asuntoAceptado.isEmpty() ? e.t->asuntoAceptado
            : e.aceptado                                          ? AsuntoAceptado::Si
                                                                  : AsuntoAceptado::SinRespuesta;
        // The value set by the transition itself wins. When it has none, the matter must show Si
        // if aceptado is set and SinRespuesta if not.
        EXPECT_EQ(texto("AsuntoAceptado"), aceptacion);
        // The year in the key follows the sending date: a matter sent on 2 January 2026 must have
        // Anio "2026", even if it was issued in December 2025.
        EXPECT_EQ(texto("Anio"), QString::number(fecha("FechaEnvioALaUAS").date().year()));
        // Reception is stored as a bare day at midnight. An issue date on that same day therefore
        // passes the next check only if it is at midnight too.
        EXPECT_EQ(fecha("FechaRecepcion").time(), QTime(0, 0));
        EXPECT_LE(fecha("FechaEmision"), fecha("FechaRecepcion"));
        EXPECT_EQ(texto("CveAreaInt"), Valores::AreaIntJefatura);

        // Routing: keys from the official's row, null until routed; dates FechaNula until set.
        EXPECT_EQ(q.value(QStringLiteral("CveFuncionario")).isNull(), !e.turnado);
        if (e.turnado) {
            // The matter keeps its own copy of the official's area, post and office, and the three
            // must agree with the official's current row.
            EXPECT_EQ(texto("CveArea"), texto("AreaFun"));
            EXPECT_EQ(texto("CveCargo"), texto("CargoFun"));
            EXPECT_EQ(texto("CveDependencia"), texto("DepFun"));
            EXPECT_FALSE(q.value(QStringLiteral("CveInstruccionAsunto")).isNull());
            // Compares two truths, so it fails both ways: a matter for information with another
            // instruction, and any other routed matter with this one. Comparing addresses works
            // because the map points at the transition constants themselves.
            EXPECT_EQ(texto("CveInstruccionAsunto") == Valores::InstruccionParaConocimiento,
                e.t == &Transiciones::ParaConocimiento);
            EXPECT_LT(fecha("FechaEnvioALaUAS"), fecha("FechaDeAcuerdo"));
        } else {
            // Uses isNull() because texto would let an empty string pass for a null key.
            for (const char *campo :
                {"CveArea", "CveCargo", "CveDependencia", "CveInstruccionAsunto", "CvePrioridadAsunto"})
                EXPECT_TRUE(q.value(QString::fromLatin1(campo)).isNull()) << campo;
            for (const char *campo : {"FechaDeAcuerdo", "FechaVencimiento", "FechaRecordatorio"})
                EXPECT_TRUE(Fechas::esNula(fecha(campo))) << campo;
        }
        // Equal to the negated flag, so a date set too early fails just as a missing one does.
        EXPECT_EQ(Fechas::esNula(fecha("FechaAceptaRechazaTurno")), !e.aceptado);
        EXPECT_EQ(Fechas::esNula(fecha("FechaRespuesta")), !e.respondido);
        EXPECT_EQ(texto("TipoDeRespuesta").isEmpty(), !e.respondido);
        EXPECT_EQ(Fechas::esNula(fecha("FechaActEdoAsunto")), !e.concluido);
        for (const char *campo : {"FechaReturno", "FechaActEdoAsuntoSec"})
            EXPECT_TRUE(Fechas::esNula(fecha(campo))) << campo;
        // Dates are compared only once their step has happened, since an unset one holds FechaNula
        // and its order would mean nothing. Together the checks demand sending, agreement,
        // acceptance or rejection, and answer in strictly rising order.
        if (e.aceptado) {
            EXPECT_LT(fecha("FechaDeAcuerdo"), fecha("FechaAceptaRechazaTurno"));
        }
        if (e.respondido) {
            EXPECT_LT(fecha("FechaAceptaRechazaTurno"), fecha("FechaRespuesta"));
        }
        EXPECT_LE(fecha("FechaOperacion"), ahora);
        // The empty string is allowed for matters without an answer; the check on isEmpty() above
        // already demands a value from the answered ones.
        EXPECT_TRUE(QStringList({QString(), TipoDeRespuesta::Favorable, TipoDeRespuesta::NoFavorable,
                                    TipoDeRespuesta::ParcialFavorable, TipoDeRespuesta::NoAplica})
                        .contains(texto("TipoDeRespuesta")));
    }
    for (auto it = porEstatus.cbegin(); it != porEstatus.cend(); ++it)
        EXPECT_GE(vistos.value(it.key()), 1) << "no matter in " << it.key().toStdString();
    EXPECT_GE(cuenta(QStringLiteral("DetalleDelAsunto")), 30);

    // Folios run from the area's first folio without gaps within each area and year.
    EXPECT_FALSE(c().existe(QStringLiteral(
        "SELECT 1 FROM DetalleDelAsunto a JOIN Areas r ON r.CveArea = a.CveAreaEnt GROUP BY a.CveAreaEnt, a.Anio,"
        " r.FolioInicial HAVING min(a.Folio) <> r.FolioInicial OR"
        " CAST(max(a.Folio) AS integer) - CAST(min(a.Folio) AS integer) + 1 <> count(*)")));

    // Internal areas belong to the area the matter went to or to the area that routed it, and every routed matter
    // has some of the latter, as the routing screen writes them; copies go to routed matters.
    EXPECT_GE(cuenta(QStringLiteral("Turno_AreaInterna")), 1);
    EXPECT_GE(cuenta(QStringLiteral("CopiaFuncionario")), 1);
    // Looks for an offending row. If area 001 routes a matter to 003, internal areas of 001 and
    // 003 are fine and one of 002 is reported, as is any row of a matter whose CveArea is null.
    EXPECT_FALSE(c().existe(QStringLiteral(
        "SELECT 1 FROM Turno_AreaInterna t JOIN DetalleDelAsunto a ON a.Folio = t.Folio AND a.Anio = t.Anio AND"
        " a.CveAreaEnt = t.CveAreaEnt WHERE a.CveArea IS NULL OR (a.CveArea <> t.CveArea AND a.CveAreaEnt <> "
        "t.CveArea)")));
    // Rejected matters are back in PARATURNAR, so this search leaves them out along with those
    // just captured.
    EXPECT_FALSE(c().existe(QStringLiteral(
        "SELECT 1 FROM DetalleDelAsunto a WHERE a.CveEstatusSegui <> 'PARATURNAR' AND NOT EXISTS (SELECT 1 FROM"
        " Turno_AreaInterna t WHERE t.Folio = a.Folio AND t.Anio = a.Anio AND t.CveAreaEnt = a.CveAreaEnt AND"
        " t.CveArea = a.CveAreaEnt)")));
}

// Guards against a demo that never shows the reminder notice: the users of roles "rol02" and "rol06" find a
// matter of their area with today's date as reminder, as the login checks it.
TEST_P(DatosDemoTest, HayRecordatorioDeHoyParaLosRolesQueLoReciben)
{
    DatosDemo::carga(c());
    QSqlQuery u = c().consulta(QStringLiteral("SELECT CveUsuario, CveArea FROM Usuarios WHERE ClaveRol IN (?, ?)"),
        {Roles::Rol02, Roles::Rol06});
    // Counted because the loop would pass without checking anything if no user had these roles.
    // Two are expected, one for each role.
    int usuarios = 0;
    while (u.next()) {
        ++usuarios;
        // The area compared is CveAreaEnt, part of the matter's key, not CveArea, where the matter
        // was routed.
        EXPECT_TRUE(c().existe(QStringLiteral("SELECT Folio, Anio, ResumenAsunto FROM DetalleDelAsunto WHERE"
                                              " CveAreaEnt = ? AND FechaRecordatorio = ?"),
            {u.value(1), QDate::currentDate()}))
            << u.value(0).toString().toStdString();
    }
    EXPECT_EQ(usuarios, 2);
}

// Guards against the demo mixing into a database in use, and against a half-loaded demo.
TEST_P(DatosDemoTest, SoloEnUnaBaseVaciaYTodoONada)
{
    cargaDatosMinimos(c());
    // Noted before the attempt, so that years added by a refused load would show as a difference.
    const int anios = cuenta(QStringLiteral("Anio"));
    // Written out instead of EXPECT_THROW because the message is examined too. ADD_FAILURE does
    // not throw, so the counts below are still checked if the load goes through.
    try {
        DatosDemo::carga(c());
        ADD_FAILURE() << "the demo was loaded over existing areas and users";
    } catch (const ErrorBD &e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("vacía"))) << e.texto().toStdString();
    }
    EXPECT_EQ(cuenta(QStringLiteral("Anio")), anios);
    EXPECT_EQ(cuenta(QStringLiteral("Areas")), 2);

    // On an empty database, a failure half-way (a place of reception already there) leaves nothing behind, the
    // rows every office has included.
    BaseDePrueba otra(GetParam());
    // Declared after otra, so it is destroyed before the database it is connected to.
    auto vacia = otra.conectaConEsquema();
    // Plants a row whose key '004' the demo also inserts, so the load gets under way and then
    // fails on the duplicate.
    vacia->ejecuta(
        QStringLiteral("INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES ('004', 'YA EXISTE')"));
    // Shows that the planted row does not make the database count as in use. Without this, the
    // exception below could come from the initial refusal and would say nothing about undoing a
    // half-done load.
    EXPECT_TRUE(DatosDemo::baseVacia(*vacia));
    EXPECT_THROW(DatosDemo::carga(*vacia), ErrorBD);
    // LugaresRecepcion is not in the list because it still holds the planted row.
    for (const char *tabla : {"Anio", "Cargos", "Areas", "Funcionarios", "DatosEntidad", "Opciones", "Roles",
             "EstatusAsunto", "DetalleDelAsunto"})
        EXPECT_EQ(vacia->valor(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabla))).toInt(), 0)
            << tabla;
    // The failed load must also close its transaction, or later writes on this connection would
    // join it.
    EXPECT_FALSE(vacia->enTransaccion());
}

// Guards against references the schema should not enforce: only matters (and, for officials, copies) keep a
// catalog row alive, so these deletes go through, while a key that matters use stays.
TEST_P(DatosDemoTest, BorradosQueLasReglasPermiten)
{
    DatosDemo::carga(c());
    // One delete and whether the schema must let it through; que labels the failure.
    struct Borrado {
        const char *que;
        QString sql;
        bool permitido;
    };
    // The deletes run in this order on the same database and are not undone in between, so a new
    // case must not rely on a row that an earlier one removes.
    const std::vector<Borrado> borrados = {
        {"municipio que solo usan centros de trabajo y suscriptores frecuentes",
            QStringLiteral("DELETE FROM Municipios WHERE CveMunicipio = '104'"), true},
        {"funcionario que solo es frecuente de un área",
            QStringLiteral("DELETE FROM Funcionarios WHERE"
                           " CveFuncionario = '012'"),
            true},
        {"centro de trabajo sin asuntos", QStringLiteral("DELETE FROM Ctba WHERE CT = '25EPR0310R'"), true},
        {"cargo sin uso", QStringLiteral("DELETE FROM Cargos WHERE CveCargo = '008'"), true},
        {"categoría sin asuntos", QStringLiteral("DELETE FROM CategoriaAsuntos WHERE CveCatAsunto = '08'"), true},
        {"suscriptor frecuente",
            QStringLiteral("DELETE FROM SuscriptorFrecuente WHERE CveArea = '001' AND"
                           " CveSuscriptorF = '004'"),
            true},
        {"opción que ningún rol tiene", QStringLiteral("DELETE FROM Opciones WHERE Menu = 'MnuUsuarioOpcion'"), true},
        {"municipio de asuntos", QStringLiteral("DELETE FROM Municipios WHERE CveMunicipio = '087'"), false},
        {"funcionario con asuntos", QStringLiteral("DELETE FROM Funcionarios WHERE CveFuncionario = '003'"), false},
        {"rol con usuario", QStringLiteral("DELETE FROM Roles WHERE ClaveRol = 'rol02'"), false},
    };
    // These three checks prove the premise of the first case: no matter names municipality 104,
    // while work centres and frequent subscribers do. If the demo data changed, the delete could
    // succeed without showing anything about the references.
    EXPECT_FALSE(c().existe(QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveMuniSuscriptor = '104' OR"
                                           " CveMuniInteresado = '104'")));
    EXPECT_TRUE(c().existe(QStringLiteral("SELECT 1 FROM Ctba WHERE CveMunicipio = '104'")));
    EXPECT_TRUE(c().existe(QStringLiteral("SELECT 1 FROM SuscriptorFrecuente WHERE CveMunicipio = '104'")));
    for (const Borrado &b : borrados) {
        // An allowed delete must remove exactly one row. A result of 0 means the demo no longer
        // has that key, and the case would otherwise pass without testing a reference.
        if (b.permitido)
            EXPECT_EQ(c().ejecuta(b.sql), 1) << b.que;
        else
            EXPECT_THROW(c().ejecuta(b.sql), ErrorBD) << b.que;
    }
    // The loop deleted only from Funcionarios, so the official's entries in the frequent list must
    // have gone along with that row.
    EXPECT_FALSE(c().existe(QStringLiteral("SELECT 1 FROM FuncionariosFrecuentes WHERE CveFuncionario = '012'")));
}

// TEST_P only defines the tests; they run once for each engine the suite is instantiated with
// here.
VELTA_EN_AMBOS_MOTORES(DatosDemoTest);

} // namespace
