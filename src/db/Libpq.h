#pragma once

#include "db/BibliotecaDiferida.h"

#include <libpq-fe.h>

// The functions of PostgreSQL's client library that the program calls itself, found in the library once the
// first of them is needed. Only a connection to PostgreSQL needs them, and by then Qt's driver has loaded the
// library: a start on the embedded database does not load it, nor the libraries it needs (Kerberos, LDAP, TLS).
#define VELTA_FUNCIONES_LIBPQ(X)                                                                                       \
    X(PQclear)                                                                                                         \
    X(PQcmdTuples)                                                                                                     \
    X(PQconsumeInput)                                                                                                  \
    X(PQenterPipelineMode)                                                                                             \
    X(PQerrorMessage)                                                                                                  \
    X(PQexec)                                                                                                          \
    X(PQexitPipelineMode)                                                                                              \
    X(PQfname)                                                                                                         \
    X(PQfreemem)                                                                                                       \
    X(PQftype)                                                                                                         \
    X(PQgetResult)                                                                                                     \
    X(PQgetisnull)                                                                                                     \
    X(PQgetlength)                                                                                                     \
    X(PQgetvalue)                                                                                                      \
    X(PQisBusy)                                                                                                        \
    X(PQnfields)                                                                                                       \
    X(PQntuples)                                                                                                       \
    X(PQpipelineStatus)                                                                                                \
    X(PQpipelineSync)                                                                                                  \
    X(PQresultErrorField)                                                                                              \
    X(PQresultErrorMessage)                                                                                            \
    X(PQresultStatus)                                                                                                  \
    X(PQsendPrepare)                                                                                                   \
    X(PQsendQuery)                                                                                                     \
    X(PQsendQueryParams)                                                                                               \
    X(PQsendQueryPrepared)                                                                                             \
    X(PQsocket)                                                                                                        \
    X(PQstatus)                                                                                                        \
    X(PQtransactionStatus)                                                                                             \
    X(PQunescapeBytea)

struct Libpq {
    VELTA_TABLA_DIFERIDA(VELTA_FUNCIONES_LIBPQ)
};

// The library's functions, loaded on the first call; throws ErrorBD when the library or one of them is missing.
const Libpq &libpq();
