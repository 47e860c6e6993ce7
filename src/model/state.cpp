/*
 * Defines the shared record in static storage; its four series take 400,000 bytes.
 */
#include "state.h"

ModelState stato;
