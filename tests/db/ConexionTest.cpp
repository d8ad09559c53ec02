#include "db/Conexion.h"
#include "db/Esquema.h"
#include "db/Fechas.h"
#include "support/BaseDePrueba.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <stdexcept>

namespace {

class ConexionTest : public PorMotor { };

// Guards against SQL text being built from values: hostile text must be stored and read back unchanged.
TEST_P(ConexionTest, ValoresConComillasSeGuardanTalCual)
{
    const QStringList valores = {
        QStringLiteral("O'Brien'; DROP TABLE Areas;--"),
        QStringLiteral("100% \"seguro\" \\ _ %"),
        QStringLiteral("José Ñúñez"),
    };
    int clave = 1;
    for (const QString &v : valores) {
        const QString cve = QStringLiteral("%1").arg(clave++, 3, 10, QLatin1Char('0'));
        c().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES (?, ?)"), {cve, v});
        EXPECT_EQ(c().valor(QStringLiteral("SELECT Descripcion FROM Cargos WHERE CveCargo = ?"), {cve}).toString(), v);
        EXPECT_EQ(c().valor(QStringLiteral("SELECT CveCargo FROM Cargos WHERE Descripcion = ?"), {v}).toString(), cve);
    }
    EXPECT_TRUE(c().existe(QStringLiteral("SELECT 1 FROM Areas WHERE 1 = 0 OR 1 = 1"))
        || !c().existe(QStringLiteral("SELECT 1 FROM Areas")));
}

// Guards against a text cut at U+0000 and stored shorter while the write reports success (libpq ends the text
// there), or matched shorter in a search: both backends refuse it and store nothing.
TEST_P(ConexionTest, TextoConCaracterNuloSeRechaza)
{
    const QString conNulo = QStringLiteral("DIRECCIÓN") + QChar(0) + QStringLiteral(" GENERAL");
    const struct {
        const char *caso;
        QString sql;
        QVariantList valores;
    } casos[] = {
        {"insert", QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES (?, ?)"),
            {QStringLiteral("001"), conNulo}},
        {"update", QStringLiteral("UPDATE Cargos SET Descripcion = ? WHERE CveCargo = ?"),
            {conNulo, QStringLiteral("002")}},
        {"search", QStringLiteral("SELECT CveCargo FROM Cargos WHERE Descripcion = ?"), {conNulo}},
    };
    c().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('002', 'DIRECCIÓN')"));
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        try {
            c().consulta(caso.sql, caso.valores, QStringLiteral("guardar el cargo"));
            ADD_FAILURE() << "accepted";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.numero(), NumeroError::DatoInvalido);
            EXPECT_TRUE(e.texto().contains(QLatin1String("U+0000"))) << e.texto().toStdString();
            EXPECT_EQ(e.operacion(), QStringLiteral("guardar el cargo"));
        }
    }
    EXPECT_EQ(c().valor(QStringLiteral("SELECT COUNT(*) FROM Cargos")).toInt(), 1);
    EXPECT_EQ(c().valor(QStringLiteral("SELECT Descripcion FROM Cargos")).toString(), QStringLiteral("DIRECCIÓN"));
}

// Guards against a half-written operation: a throw inside the transaction leaves nothing behind.
TEST_P(ConexionTest, TransaccionQueFallaNoDejaNada)
{
    EXPECT_THROW(
        enTransaccion(c(),
            [&] {
                c().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('001', 'UNO')"));
                c().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('002', 'DOS')"));
                throw std::runtime_error("a mitad");
            }),
        std::runtime_error);
    EXPECT_FALSE(c().existe(QStringLiteral("SELECT 1 FROM Cargos")));

    // A database error half-way rolls back too, and a nested guard that fails spoils the outer one.
    EXPECT_THROW(
        enTransaccion(c(),
            [&] {
                c().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('001', 'UNO')"));
                c().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('001', 'REPETIDO')"));
            }),
        ErrorBD);
    EXPECT_FALSE(c().existe(QStringLiteral("SELECT 1 FROM Cargos")));

    EXPECT_THROW(enTransaccion(c(),
                     [&] {
                         c().ejecuta(
                             QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('003', 'TRES')"));
                         try {
                             enTransaccion(c(), [&] { throw std::runtime_error("interna"); });
                         } catch (const std::runtime_error &) {
                         }
                     }),
        ErrorBD);
    EXPECT_FALSE(c().existe(QStringLiteral("SELECT 1 FROM Cargos")));

    enTransaccion(c(),
        [&] { c().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('004', 'CUATRO')")); });
    EXPECT_TRUE(c().existe(QStringLiteral("SELECT 1 FROM Cargos WHERE CveCargo = '004'")));
}

// Guards against a save's first statement run before its transaction began or outside the save's limit (the
// start goes with that statement on PostgreSQL), and against a connection left unusable when that first statement
// fails: whether the statement is new to the connection or kept prepared, it runs bounded inside the transaction,
// and a failed one leaves nothing written and the next save working.
TEST_P(ConexionTest, LaPrimeraSentenciaDelGuardadoVaDentroDeSuTransaccion)
{
    c().tiempoDeEspera(4000);
    const bool pg = GetParam() == Motor::Postgres;
    const QString limite = QStringLiteral("SELECT current_setting('statement_timeout')");
    const QString alta = QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES (?, ?)");
    const struct {
        const char *caso;
        QString cve; // the first statement inserts it; it fails where the key is already there
        bool falla;
    } casos[] = {
        {"new statement", QStringLiteral("001"), false},
        {"kept statement", QStringLiteral("002"), false},
        {"kept statement that fails", QStringLiteral("001"), true},
        {"kept statement after a failure", QStringLiteral("003"), false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        const int antes = c().valor(QStringLiteral("SELECT count(*) FROM Cargos")).toInt();
        try {
            enTransaccion(c(), [&] {
                c().ejecuta(alta, {caso.cve, QStringLiteral("UNO")});
                if (pg) {
                    EXPECT_EQ(c().valor(limite).toString(), QStringLiteral("4s"));
                }
                throw std::runtime_error("rolled back");
            });
        } catch (const ErrorBD &) {
            EXPECT_TRUE(caso.falla);
        } catch (const std::runtime_error &) {
            EXPECT_FALSE(caso.falla);
        }
        EXPECT_EQ(c().valor(QStringLiteral("SELECT count(*) FROM Cargos")).toInt(), antes) << "rolled back";
        enTransaccion(c(), [&] {
            if (!caso.falla) {
                c().ejecuta(alta, {caso.cve, QStringLiteral("UNO")});
            } else {
                EXPECT_EQ(c().ejecuta(QStringLiteral("UPDATE Cargos SET Descripcion = ? WHERE CveCargo = ?"),
                              {QStringLiteral("OTRO"), caso.cve}),
                    1);
            }
        });
        EXPECT_EQ(c().valor(QStringLiteral("SELECT count(*) FROM Cargos")).toInt(), antes + (caso.falla ? 0 : 1));
        if (pg) {
            EXPECT_NE(c().valor(limite).toString(), QStringLiteral("4s")) << "the save's limit outlived it";
        }
    }
    // A transaction that ran nothing ends either way, and the next one works.
    c().iniciaTransaccion();
    c().confirmaTransaccion();
    c().iniciaTransaccion();
    c().deshaceTransaccion();
    EXPECT_EQ(c().valor(QStringLiteral("SELECT count(*) FROM Cargos")).toInt(), 3);
}

// Guards against dates drifting between backends (time zones, fractions, the no-date sentinel).
TEST_P(ConexionTest, FechasIdaYVuelta)
{
    cargaDatosMinimos(c());
    const QList<QDateTime> fechas = {
        Fechas::FechaNula(),
        QDateTime(QDate(2026, 3, 29), QTime(2, 30, 0)), // a daylight-saving gap in some zones
        QDateTime(QDate(2011, 9, 21), QTime(23, 59, 59)),
        QDateTime(QDate(2000, 2, 29), QTime(0, 0, 0)),
    };
    for (const QDateTime &f : fechas) {
        c().ejecuta(QStringLiteral("DELETE FROM Comentario"));
        c().ejecuta(QStringLiteral("INSERT INTO Comentario (Comentario, NombreUsuario, FechaEnvio) VALUES (?, ?, ?)"),
            {QStringLiteral("x"), QStringLiteral("y"), f});
        const QDateTime leida = Fechas::desdeBD(c().valor(QStringLiteral("SELECT FechaEnvio FROM Comentario")));
        EXPECT_EQ(leida, f) << f.toString(Qt::ISODate).toStdString();
        EXPECT_TRUE(c().existe(QStringLiteral("SELECT 1 FROM Comentario WHERE FechaEnvio = ?"), {f}));
    }
    EXPECT_TRUE(Fechas::esNula(Fechas::FechaNula()));
    EXPECT_FALSE(Fechas::desdeBD(QVariant()).isValid());

    const QDateTime servidor = c().FechaServidor();
    EXPECT_EQ(servidor.time().msec(), 0);
    EXPECT_LT(qAbs(servidor.secsTo(QDateTime::currentDateTime())), 120);
}

// Guards against a stored date text read as another day or time, or an impossible one read as a date.
TEST(FechasDesdeBD, FormasDelTextoGuardado)
{
    const QDateTime tarde(QDate(2025, 7, 14), QTime(17, 5, 9));
    const struct {
        const char *texto;
        QDateTime esperada;
    } casos[] = {
        {"2025-07-14 17:05:09", tarde},
        {"2025-07-14 17:05:09.250", tarde},
        {"2025-07-14T17:05:09", tarde},
        {" 2025-07-14 17:05:09 ", tarde},
        {"2025-07-14", QDateTime(QDate(2025, 7, 14), QTime(0, 0))},
        {"9999-01-01 00:00:00", Fechas::FechaNula()},
        {"2025-02-30 00:00:00", QDateTime()},
        {"14/07/2025", QDateTime()},
        {"", QDateTime()},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto);
        const QDateTime leida = Fechas::desdeBD(QString::fromLatin1(caso.texto));
        EXPECT_EQ(leida.isValid(), caso.esperada.isValid());
        if (caso.esperada.isValid()) {
            EXPECT_EQ(leida, caso.esperada);
            EXPECT_EQ(leida.timeSpec(), Qt::LocalTime);
        }
    }
}

// Guards against a date bound in another form than the stored text, or with its milliseconds.
TEST(FechasParaBD, TextoGuardado)
{
    const struct {
        QVariant fecha;
        const char *texto; // nullptr: SQL NULL
    } casos[] = {
        {QDateTime(QDate(2025, 7, 4), QTime(7, 5, 9, 999)), "2025-07-04 07:05:09"},
        {QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59), Qt::UTC), "2025-12-31 23:59:59"},
        {QDate(2025, 1, 2), "2025-01-02 00:00:00"},
        {QDateTime(QDate(987, 3, 4), QTime(1, 2, 3)), "0987-03-04 01:02:03"},
        {Fechas::FechaNula(), "9999-01-01 00:00:00"},
        {QDateTime(), nullptr},
        {QDate(), nullptr},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.fecha.toString().toStdString());
        const QVariant v = caso.fecha.typeId() == QMetaType::QDate ? Fechas::paraBD(caso.fecha.toDate())
                                                                   : Fechas::paraBD(caso.fecha.toDateTime());
        EXPECT_EQ(v.isNull(), caso.texto == nullptr);
        if (caso.texto) {
            EXPECT_EQ(v.toString(), QLatin1String(caso.texto));
        }
    }
}

// Guards against rows lost when a statement runs while another query's rows are being read (PostgreSQL's
// driver streams a forward-only result and drops what is left when the next statement starts).
TEST_P(ConexionTest, ConsultaDentroDeUnRecorridoNoPierdeFilas)
{
    cargaDatosMinimos(c());
    for (int i = 2; i <= 9; ++i)
        c().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES (?, ?)"),
            {QStringLiteral("00%1").arg(i), QStringLiteral("CARGO %1").arg(i)});
    QSqlQuery q = c().consulta(QStringLiteral("SELECT CveCargo FROM Cargos ORDER BY CveCargo"));
    QStringList leidas;
    while (q.next()) {
        leidas << q.value(0).toString();
        EXPECT_TRUE(c().existe(QStringLiteral("SELECT 1 FROM Cargos WHERE CveCargo = ?"), {q.value(0)}));
        c().ejecuta(QStringLiteral("UPDATE Cargos SET Descripcion = ? WHERE CveCargo = ?"),
            {QStringLiteral("REVISADO"), q.value(0)});
    }
    EXPECT_EQ(leidas.size(), 9);
    EXPECT_EQ(c().valor(QStringLiteral("SELECT count(*) FROM Cargos WHERE Descripcion = 'REVISADO'")).toInt(), 9);
}

// Guards against a kept statement run again while its own rows are still being read: the inner run must not
// reset the outer one, and each run returns its own rows.
TEST_P(ConexionTest, SentenciaRepetidaDentroDeSuPropioRecorrido)
{
    for (int i = 1; i <= 5; ++i)
        c().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES (?, ?)"),
            {QStringLiteral("00%1").arg(i), QStringLiteral("CARGO %1").arg(i)});
    const QString sql = QStringLiteral("SELECT CveCargo FROM Cargos WHERE CveCargo >= ? ORDER BY CveCargo");
    const auto lee = [&](const QString &desde, const std::function<void(const QString &)> &porFila) {
        QStringList claves;
        for (QSqlQuery q = c().consulta(sql, {desde}); q.next();) {
            claves << q.value(0).toString();
            if (porFila)
                porFila(claves.back());
        }
        return claves;
    };
    QStringList interiores;
    const QStringList exteriores
        = lee(QStringLiteral("001"), [&](const QString &clave) { interiores << lee(clave, {}).join(u','); });
    EXPECT_EQ(exteriores, QStringList({"001", "002", "003", "004", "005"}));
    EXPECT_EQ(interiores, QStringList({"001,002,003,004,005", "002,003,004,005", "003,004,005", "004,005", "005"}));

    // Run again and again, the statement is prepared once.
    const int guardadas = c().sentencias().cantidad();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lee(QStringLiteral("004"), {}), QStringList({"004", "005"}));
    EXPECT_EQ(c().sentencias().cantidad(), guardadas);
}

// Guards against the cache growing without bound, keeping a failed statement, and answering from a statement
// of a connection that is gone.
TEST_P(ConexionTest, SentenciasGuardadasConLimiteYSinFilasViejas)
{
    c().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('001', 'UNO')"));
    const auto distinta = [&](int n) {
        return c()
            .valor(
                QStringLiteral("SELECT count(*) + %1 FROM Cargos WHERE CveCargo = ?").arg(n), {QStringLiteral("001")})
            .toInt();
    };
    for (int n = 0; n < 250; ++n)
        ASSERT_EQ(distinta(n), n + 1);
    EXPECT_LE(c().sentencias().cantidad(), 100);
    EXPECT_EQ(distinta(0), 1); // dropped long ago, prepared again

    const int guardadas = c().sentencias().cantidad();
    EXPECT_THROW(c().consulta(QStringLiteral("SELEC mal escrita FROM Cargos WHERE CveCargo = ?"), {1}), ErrorBD);
    EXPECT_EQ(c().sentencias().cantidad(), guardadas);

    const QString sql = QStringLiteral("SELECT Descripcion FROM Cargos WHERE CveCargo = ?");
    QSqlQuery abierta = c().consulta(sql, {QStringLiteral("001")});
    c().olvidaSentencias();
    EXPECT_EQ(c().sentencias().cantidad(), 0);
    c().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('002', 'DOS')"));
    EXPECT_EQ(c().valor(sql, {QStringLiteral("002")}).toString(), QStringLiteral("DOS"));
    // A query read after its statement was dropped gives the rows it had or none, never another statement's.
    if (abierta.next()) {
        EXPECT_EQ(abierta.value(0).toString(), QStringLiteral("UNO"));
    }
}

TEST_P(ConexionTest, BusquedaSinAcentosNiMayusculas)
{
    c().ejecuta(
        QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('001', 'DIRECCIÓN DE EDUCACIÓN BÁSICA')"));
    EXPECT_TRUE(c().existe(QStringLiteral("SELECT 1 FROM Cargos WHERE %1 LIKE %2")
                               .arg(c().dialecto().sinAcentos(QStringLiteral("Descripcion")),
                                   c().dialecto().sinAcentos(QStringLiteral("?"))),
        {QStringLiteral("%direccion de educacion basica%")}));
}

VELTA_EN_AMBOS_MOTORES(ConexionTest);

} // namespace
