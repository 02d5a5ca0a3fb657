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
 * Frequency                                  	= 433.92MHz
 * XTAL Frequency                             	= 30.000000MHz
 * Data Rate                                  	= 1.00Kbps
 * Deviation                                  	= NAKHz
 * (De) Modulation                            	= OOK
 * PA Ramp                                    	= Disable
 * AGC                                        	= Enable
 * TRx Matching Network                       	= +13 dBm
 * TX Power                                   	= +13 dBm
 * Packet Mode                                	= Packet Mode 3
 * FIFO Length                                	= Independent
 * DATA Whitening                             	= Enable
 * Scramble Init                              	= 0xFF
 * Scramble Length                            	= PN9
 * Scramble Order                             	= LSB
 * Pkt Enc Type                               	= NRZ
 * Manchester Inv                             	= Rising edge--code 1£¬falling edge--code 0
 * FEC Type                                   	= No FEC
 * Interrupt Signal                           	= Level
 * Preamble Enable                            	= Enable
 * Preamble Length                            	= 32Byte(s)
 * Preamble Value                             	= 0x55
 * Preamble IRQ                               	= Disable
 * RX Match Length                            	= 6
 * SyncWord Enable                            	= Enable
 * SyncWord Value                             	= 0xA7A7
 * SyncWord Bit Order                         	= LSB
 * SyncWord Manchester                        	= Disable
 * SyncWord IRQ                               	= Disable
 * Payload Length EN                          	= Enable
 * Payload Length                             	= 2Byte(s)
 * Payload Length Value                       	= 0x0100
 * Payload Bit Order                          	= LSB
 * Payload Byte Order                         	= Low Byte First
 * Address Field                              	= Enable
 * Address Position Select                    	= Address First
 * Address Data Length                        	= 2
 * Address Value                              	= 0xA3A4
 * SRC/DEST Address Exchange                  	= Enable
 * Address Bits Mask                          	= 0x0000FF00
 * Seqnum Field                               	= Enable
 * Seqnum Auto_Increase                       	= Configure Through Registers
 * Seqnum Data Length                         	= 2
 * Seqnum Initial Value                       	= 0x0102
 * FCS2 Field                                 	= Enable
 * FCS2 Ask Request                           	= Enable
 * FCS2 Auto Ack                              	= Enable
 * FCS2 Ack Payload                           	= Disable
 * FCS2 Auto Ack Wait Time                    	= 0x3F
 * FCS2 Ack Node                              	=  /ADDRESS /FCS2 DATA
 * CRC Function                               	= Enable
 * CRC Bit Order                              	= LSB
 * CRC Length                                 	= 2
 * CRC Init                                   	= 0xFFFF
 * CRC Range                                  	= All Payload
 * CRC Inv                                    	= Enable
 * CRC Polynomial                             	= CRC-CCITT:x16+x12+x5+1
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
{0x00,0x1B},
{0x01,0x1E},
{0x02,0xB8},
{0x03,0x51},
{0x20,0x50},
{0x2D,0x18},
{0x28,0x19},
{0x21,0x1D},
{0x27,0x4D},
{0x1C,0xAF},
{0x2D,0x98},
{0x2E,0xFA},
{0x30,0x00},
{0x31,0x00},
{0x32,0x01},
{0x33,0x07},
{0x34,0x52},
{0x35,0xFB},
{0x39,0x08},
{0x3C,0x00},
{0x3D,0x43},
{0x3E,0x08},
{0x3F,0x05},
{0x40,0x01},
{0x41,0x7D},
{0x42,0x04},
{0x43,0xE1},
{0x38,0xC1},
{0x58,0x01},
{0x72,0x21},
{0x12,0x01},
{0x14,0x18},
{0x28,0x43},
{0x59,0x20},
{0x5C,0x00},
{0x2B,0xFD},
{0x36,0x55},
{0x1A,0xAF},
{0x56,0xB2},
{0x0E,0x73},
{0x0D,0x30},
{0x70,0xFF},
{0x71,0x09},
{0x7D,0x00},
{0x7E,0x01},
{0x81,0x1F},
{0x8A,0x1F},
{0x8D,0x0F},
{0x0C,0x20},
{0x73,0x55},
{0x37,0x0C},
{0x10,0x40},
{0x74,0x81},
{0x75,0xA7},
{0x76,0xA7},
{0x82,0xA4},
{0x83,0xA3},
{0x86,0x00},
{0x87,0xFF},
{0x88,0x00},
{0x89,0x00},
{0x8B,0x02},
{0x8C,0x01},
{0x74,0x81},
{0x8E,0x80},
{0xA3,0x3F},
{0x80,0x25},
{0x94,0x09},
{0x95,0x21},
{0x96,0x10},
{0x97,0x00},
{0x98,0x00},
{0x99,0xFF},
{0x9A,0xFF},
};

#endif
