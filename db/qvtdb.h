#pragma once
// Everything the channel database library offers.
#include "commands.h"
#include "demo.h"
#include "diag.h"
#include "filelimits.h"
#include "history.h"
#include "loader.h"
#include "operations.h"
#include "queries.h"
#include "records.h"
#include "safesave.h"
#include "userdb.h"
#include "writer.h"
