/**                                                                         
 * @file     	rfconfig.h
 * @author  	Tarnel														 
 * @version 	V2.3                                                        
 * @date    	2026-12-16 09:05:07           
 * @brief   	Tarnel Configuration Tools
 * @attention                                                              
 */                                                                        
                                                                           
                                                                           
#ifndef __RFCONFIG__                                                       
#define __RFCONFIG__                                                       
                                                                           
/**************************************************************************
 * Name                                       	= KV610
 * Frequency                                  	= 868MHz
 * XTAL Frequency                             	= 30.000000MHz
 * Data Rate                                  	= 10.00Kbps
 * Deviation                                  	= 20.00KHz
 * (De) Modulation                            	= FSK
 * PA Ramp                                    	= Disable
 * AGC                                        	= Enable
 * TRx Matching Network                       	= +18 dBm
 * TX Power                                   	= +14 dBm
 * Packet Mode                                	= Direct
 * Direct Mode                                	= Asynchronous 
 * TX                                         	= GPIO 0
 * RX                                         	= GPIO 1
 **************************************************************************/

const unsigned char rf_config[][2] = 
{
{0x18,0x7F},
{0x19,0x74},
{0x38,0xD1},
{0x56,0xB7},
{0x0F,0x0F},
{0x13,0x4D},
{0x15,0xB8},
{0x16,0x0A},
{0x1A,0xAF},
{0x29,0x80},
{0x2A,0x08},
{0x60,0x80},
{0x1B,0x7C},
{0x08,0x1E},
{0x09,0x00},
{0x0A,0x00},
{0x0B,0x00},
{0x00,0x36},
{0x01,0x40},
{0x02,0x00},
{0x03,0x00},
{0x20,0x10},
{0x2D,0x18},
{0x28,0x19},
{0x21,0x1E},
{0x27,0x4E},
{0x1C,0xAA},
{0x2D,0x11},
{0x2E,0x77},
{0x30,0x00},
{0x31,0x52},
{0x32,0x02},
{0x33,0x01},
{0x34,0x75},
{0x35,0xC4},
{0x39,0x2C},
{0x3C,0x00},
{0x3D,0x01},
{0x3E,0x09},
{0x3F,0x00},
{0x40,0x01},
{0x41,0x03},
{0x42,0x00},
{0x43,0x95},
{0x38,0xD1},
{0x58,0x01},
{0x72,0x61},
{0x12,0x01},
{0x14,0x18},
{0x28,0x50},
{0x59,0x00},
{0x5C,0xFF},
{0x2B,0xFF},
{0x36,0x74},
{0x1A,0xAF},
{0x56,0xB2},
{0x0E,0x34},
{0x11,0x00},
{0x4D,0x50},
{0x4E,0x4A},
{0x58,0x08},
};

#endif
